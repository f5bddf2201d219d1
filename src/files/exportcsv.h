// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QByteArray>

namespace orvane {

// One block per experiment of slots 0 to numexp: two heading lines with the labels, the column
// headings, then one line per sample.
QByteArray ecritcsv(const Mesures& m);

} // namespace orvane
