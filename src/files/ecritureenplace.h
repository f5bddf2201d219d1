// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/echececriture.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// The largest file that is rewritten in place: its old content is held in memory meanwhile.
inline constexpr qint64 taillemaximaleenplace = qint64(64) << 20;

// Rewrites the existing regular file `chemin` with `octets` through the file itself, for a
// folder where nothing can be created beside it. Nothing is written unless the volume has room
// for the whole new content; if writing still fails, the old content is written back. Returns
// whether the file now holds `octets`, or why not.
ResultatEcriture ecritenplace(const QString& chemin, const QByteArray& octets);

} // namespace orvane
