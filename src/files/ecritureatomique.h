// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/echececriture.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// Writes `octets` to a temporary file beside `chemin` and renames it over the file only once
// every byte is written; on failure the previous file is left untouched. Returns whether the
// file now holds `octets`, or why not. An existing target that is not a regular file (a folder,
// a FIFO, a device) is refused untouched. Where no temporary file can be created beside it (a
// read-only folder holding a writable file), the file is rewritten in place (ecritenplace).
ResultatEcriture ecritatomique(const QString& chemin, const QByteArray& octets);

} // namespace orvane
