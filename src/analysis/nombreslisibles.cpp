// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/nombreslisibles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace orvane {

namespace {

constexpr int exposantplainmin = -4;
constexpr int exposantplainmax = 5;

// `valeur` rounded to `chiffres` significant digits, as "d.ddde±x", whatever the C locale.
struct Scientifique {
    std::string texte;
    double arrondi = 0;
    int exposant = 0;
};

// Rounds through `to_chars` with chiffres - 1 decimals, then reads back the rounded value and the
// exponent and cuts the text before 'e': 0,0062 at four digits gives "6.200", 0.0062 and -3.
Scientifique scientifique(double valeur, int chiffres) {
    std::array<char, 64> b{};
    const auto fin = std::to_chars(b.data(), b.data() + b.size(), valeur,
                                   std::chars_format::scientific, chiffres - 1)
                         .ptr;
    Scientifique s;
    s.texte.assign(b.data(), fin);
    std::from_chars(s.texte.data(), s.texte.data() + s.texte.size(), s.arrondi);
    const size_t e = s.texte.find('e');
    const char* debut = s.texte.data() + e + 1;
    // `from_chars` does not accept a leading plus, so it is skipped before the exponent is read.
    if (*debut == '+')
        ++debut;
    std::from_chars(debut, s.texte.data() + s.texte.size(), s.exposant);
    s.texte.resize(e);
    return s;
}

// Points and minus signs of a C-locale text in the locale's symbols.
QString localise(std::string_view texte, const QLocale& locale) {
    QString t;
    for (char c : texte) {
        if (c == '.')
            t += locale.decimalPoint();
        else if (c == '-')
            t += locale.negativeSign();
        else
            t += QLatin1Char(c);
    }
    return t;
}

QString fixe(double valeur, int decimales, const QLocale& locale) {
    std::array<char, 64> b{};
    const auto fin =
        std::to_chars(b.data(), b.data() + b.size(), valeur, std::chars_format::fixed, decimales)
            .ptr;
    return localise({b.data(), size_t(fin - b.data())}, locale);
}

QString exposant(int e) {
    static constexpr std::array<char16_t, 10> chiffres{u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3',
                                                       u'\u2074', u'\u2075', u'\u2076', u'\u2077',
                                                       u'\u2078', u'\u2079'};
    QString t = QString::number(std::abs(e));
    for (QChar& c : t)
        c = QChar(chiffres[size_t(c.unicode() - u'0')]);
    return e < 0 ? QChar(u'\u207B') + t : t;
}

bool formeplain(int e) {
    return e >= exposantplainmin && e <= exposantplainmax;
}

// `strict`: the integer digits too are rounded to the significant digits.
QString ecrit(double valeur, int chiffres, const QLocale& locale, double reference, bool strict) {
    if (!std::isfinite(valeur))
        return QStringLiteral("—");
    if (valeur == 0)
        return QStringLiteral("0");
    // Clamping keeps the request inside what `scientifique` and the plain form handle, from 1 to
    // `chiffresmax` digits.
    chiffres = std::clamp(chiffres, 1, chiffresmax);
    const Scientifique s = scientifique(valeur, chiffres);
    // The form follows the reference's exponent at the same digits, so a tick such as 0,5 stays
    // plain beside 10⁶ only if the largest label is plain too.
    const int forme = std::isfinite(reference) && reference != 0
                          ? scientifique(reference, chiffres).exposant
                          : s.exposant;
    if (formeplain(forme)) {
        // Unless strict, a value whose integer digits already fill the digits is printed
        // unrounded: 12345,6 at four digits has exponent 4 ≥ 3 and becomes 12346, not 12350.
        if (!strict && s.exposant >= chiffres - 1)
            return fixe(valeur, 0, locale);
        // The rounded value gets chiffres - 1 - exponent decimals: 0,0062 at four digits has
        // exponent -3, hence 6 decimals, "0,006200"; for an error of 957 (strict, two digits) the
        // decimals are 0 and 960 is printed.
        return fixe(s.arrondi, std::max(0, chiffres - 1 - s.exposant), locale);
    }
    // Beyond the plain range, the mantissa text (e.g. "1.5") joins a middle dot and the power:
    // 1,5·10⁻⁹.
    return localise(s.texte, locale) + QChar(u'\u00B7') + textepuissance(s.exposant);
}

int exposantde(double valeur, int chiffres) {
    return scientifique(valeur, chiffres).exposant;
}

} // namespace

QString textenombre(double valeur, int chiffres, const QLocale& locale, double reference) {
    return ecrit(valeur, chiffres, locale, reference, false);
}

QString texteerreur(double erreur, const QLocale& locale) {
    return ecrit(erreur, chiffreserreur, locale, std::numeric_limits<double>::quiet_NaN(), true);
}

int chiffresselonerreur(double valeur, double erreur) {
    // The negated test also sends a NaN error to the full six digits.
    if (!(erreur > 0) || !std::isfinite(erreur) || valeur == 0 || !std::isfinite(valeur))
        return chiffresmax;
    // Example: 55,0234 with error 0,0123 gives exponents 1 and -2, so 1 + 2 + 2 = 5 digits,
    // 55,023, ending at the error's second digit.
    const int d = exposantde(valeur, chiffresmax) - exposantde(erreur, chiffreserreur) + 2;
    return std::clamp(d, 1, chiffresmax);
}

QString texteechelle(double valeur, double pas, double etendue, const QLocale& locale) {
    // Sums of steps leave crumbs where the tick is zero.
    if (!(std::abs(valeur) > 1e-6 * std::abs(pas)))
        return QStringLiteral("0");
    // The label keeps the digits down to the step's own: 2,5 in steps of 0,5 gives 0 + 1 + 1 = 2
    // digits.
    const int chiffres = exposantde(valeur, chiffresmax) - exposantde(pas, 1) + 1;
    return ecrit(valeur, chiffres, locale, etendue, false);
}

QString textepuissance(int e) {
    return QStringLiteral("10") + exposant(e);
}

QString textesaisie(double valeur, const QLocale& locale) {
    std::array<char, 64> b{};
    // Without a format, `to_chars` writes the shortest text that reads back to the same double.
    const auto fin = std::to_chars(b.data(), b.data() + b.size(), valeur).ptr;
    QString t = QString::fromLatin1(b.data(), fin - b.data());
    // Only the decimal point is localized here; the minus sign stays ASCII.
    if (locale.decimalPoint() == QStringLiteral(","))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace orvane
