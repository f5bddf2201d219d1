// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Number texts shown on screen, in the user's locale but never with group separators.
namespace orvane {

QLocale localeaffichage();

// A number as printed on a drawing surface: a blank (or the minus sign) before it, a blank after.
QString texteimpression(double valeur, const QLocale& locale = localeaffichage());

// A number in its shortest plain decimal form: 7, 7,5, 49,3.
QString textedecimal(double valeur, const QLocale& locale = localeaffichage());

// Fixed decimals with at least one integer digit ("0.0", "###0.00", "###0.000").
QString textefixe(double valeur, int decimales, const QLocale& locale = localeaffichage());

// "#0" and "#00": a rounded integer with at least `chiffres` digits.
QString texteentier(double valeur, int chiffres, const QLocale& locale = localeaffichage());

// "#0. 00": two decimals separated from the decimal separator by one blank.
QString textesubstratencours(double valeur, const QLocale& locale = localeaffichage());

// " m' s\"": whole seconds as minutes and seconds, as the time axis and its pointer write them.
QString textemmss(long long secondes);

// The elapsed time of a timed run, held as a fraction of a day, in the time axis's unit.
QString textetempsecoule(double fractionjour);

// Int(10 y + 0.5) / 10: the one-decimal rounding of the read-outs.
double arrondidixieme(double y);

} // namespace orvane
