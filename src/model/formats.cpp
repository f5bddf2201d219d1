// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats.h"

#include <cmath>

namespace orvane {

namespace {

QLocale sansgroupes(QLocale locale) {
    // The locale's other options are kept; only the group separator is dropped, so 12345 stays one
    // run of digits.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QLocale localeaffichage() {
    return sansgroupes(QLocale());
}

QString texteimpression(double valeur, const QLocale& locale) {
    const QString texte = textedecimal(valeur, locale);
    // The leading blank takes the place of a minus sign, so positive and negative numbers line up.
    return (valeur < 0 ? texte : QStringLiteral(" ") + texte) + QStringLiteral(" ");
}

QString textedecimal(double valeur, const QLocale& locale) {
    // -0.0 compares equal to 0, so this stores +0.0.
    if (valeur == 0)
        valeur = 0; // no "-0"
    // Fifteen significant digits hide binary noise, so 7.5 prints as 7,5 rather than a long tail.
    return sansgroupes(locale).toString(valeur, 'g', 15);
}

QString textefixe(double valeur, int decimales, const QLocale& locale) {
    // Rounding comes before the zero test: -0.004 with two decimals rounds to -0, which the test
    // turns into 0,00.
    const double arrondi = std::round(valeur * std::pow(10, decimales)) / std::pow(10, decimales);
    return sansgroupes(locale).toString(arrondi == 0 ? 0.0 : arrondi, 'f', decimales);
}

QString textesubstratencours(double valeur, const QLocale& locale) {
    const QString texte = textefixe(valeur, 2, locale);
    // The separator sits three characters from the end: "12,34" gives separateur 2, so "12," + " "
    // + "34".
    const qsizetype separateur = texte.size() - 3;
    return texte.left(separateur + 1) + QStringLiteral(" ") + texte.mid(separateur + 1);
}

QString textemmss(long long secondes) {
    return QStringLiteral(" %1' %2\"").arg(secondes / 60).arg(secondes % 60);
}

QString textetempsecoule(double fractionjour) {
    // 86400 seconds per day: 0.001 day is 86.4 s, rounded to 86, shown as " 1' 26\"".
    return textemmss(std::llround(fractionjour * 86400));
}

QString texteentier(double valeur, int chiffres, const QLocale& locale) {
    const long long arrondi = std::llround(valeur);
    const QString texte = sansgroupes(locale).toString(std::llabs(arrondi));
    // Padding uses the locale's zero digit before the sign is added: -7 with two digits gives
    // "-07".
    const QString complete = texte.rightJustified(chiffres, locale.zeroDigit().at(0));
    return arrondi < 0 ? locale.negativeSign() + complete : complete;
}

double arrondidixieme(double y) {
    // Halves round upward: 2.25 gives 23 / 10 = 2.3, and -2.25 gives -22 / 10 = -2.2.
    return std::floor(10 * y + 0.5) / 10;
}

} // namespace orvane
