// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyse.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// The points with their linearised coordinates, then every fitted value with its standard
// error and 95 % interval, one per line; in the encoding of the program's CSV export
// (Windows-1252, commas, a decimal point whatever the locale). `source` names the data: an
// experiment's legend, or the typed points.
QByteArray csvanalyse(const Analyse& a, const QString& source);

} // namespace orvane
