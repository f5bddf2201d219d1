// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/moindrescarres.h"

#include <QByteArray>
#include <QString>

// The fields of the analyses' CSV exports, in the encoding of the program's CSV export.
namespace orvane {

// A UTF-8 text as a field.
QByteArray champanalyse(const char* utf8);
// Seven significant digits, as the store holds its samples; a number a float cannot hold, typed
// or fitted, with fifteen; an empty field for what is not a finite number.
QByteArray champmesure(double valeur);
// A fitted parameter's row: fit, parameter, value, standard error, and the interval's sides; a
// side the points leave open has no number.
QByteArray ligneestimation(const QString& ajustement, const QString& parametre,
                           const Estimation& e);
QByteArray ligneestimation(const char* ajustement, const char* parametre, const Estimation& e);
// A value's row: fit, parameter, value.
QByteArray lignevaleur(const char* ajustement, const char* parametre, double v);

} // namespace orvane
