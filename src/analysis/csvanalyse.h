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

// A number of the analysis' CSV: seven significant digits, as the store holds its samples; a
// number a float cannot hold, typed or fitted, with fifteen.
QByteArray champanalyse(double valeur);
// A fitted parameter's line: fit, parameter, value, standard error and the interval's bounds,
// "ouvert" for a side the points leave open.
QByteArray ligneestimation(const QString& ajustement, const QString& parametre,
                           const Estimation& e);

} // namespace orvane
