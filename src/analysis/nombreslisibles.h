// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <limits>

// Every number the analysis shows, readable whatever its size: a bounded number of significant
// digits, plain decimals for everyday magnitudes and a power of ten beyond them, in the user's
// number format (never with group separators).
namespace orvane {

inline constexpr int chiffresmax = 6;    // significant digits of a value
inline constexpr int chiffreserreur = 2; // of a standard error
// The longest number text: a sign, six digits, the separator, "·10", a signed three-digit exponent.
inline constexpr int longueurmaxnombre = 15;

// `valeur` with `chiffres` significant digits (1 to 6), trailing zeros kept: 55,02, 0,006200,
// 123457. Plain decimals for magnitudes from 10⁻⁴ to below 10⁶, where the integer digits are
// never replaced by zeros (12346 at four digits); a power of ten elsewhere: 1,5·10⁻⁹. The form
// is chosen by `reference` when one is given, so that an axis's labels share the form of its
// largest. Zero is "0"; a non-finite value, which the analysis never shows, "—".
QString textenombre(double valeur, int chiffres, const QLocale& locale,
                    double reference = std::numeric_limits<double>::quiet_NaN());

// A standard error: two significant digits, rounded even in the integer digits (957 is 960).
QString texteerreur(double erreur, const QLocale& locale);

// The significant digits that write `valeur` down to the second digit of `erreur`, at most six:
// a value to the precision of its standard error.
int chiffresselonerreur(double valeur, double erreur);

// A tick label of an axis graduated in steps of `pas` up to the magnitude `etendue`.
QString texteechelle(double valeur, double pas, double etendue, const QLocale& locale);

// A power of ten as the analysis writes it: 10⁻⁹.
QString textepuissance(int exposant);

// The text a cell of the typed table holds for a number: its shortest form that reads back to
// the same number (0,333, 50, 1e+308), with the locale's decimal separator.
QString textesaisie(double valeur, const QLocale& locale);

} // namespace orvane
