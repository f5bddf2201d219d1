// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/encodage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

// Appends a number written by to_chars, with the writer's exponent: capital E, a sign and at
// least two digits.
void ajouteexposantmajuscule(QByteArray& o, const char* debut, const char* fin) {
    // The mantissa is copied up to the 'e'; with no 'e', that is the whole number. "1.5e-7"
    // becomes "1.5E-07" and "2e+20" stays "2E+20", with the sign always written.
    const char* e = std::find(debut, fin, 'e');
    o.append(debut, e - debut);
    if (e == fin)
        return;
    const char* exposant = e + 1;
    const char signe = *exposant == '-' ? '-' : '+';
    if (*exposant == '-' || *exposant == '+')
        ++exposant;
    o += 'E';
    o += signe;
    if (fin - exposant < 2)
        o += '0';
    o.append(exposant, fin - exposant);
}

// Zero is written as a bare "0", negative zero included. The 64-byte buffer holds any 17-digit
// mantissa with its exponent.
template <typename T> void ajoutegeneral(QByteArray& o, T valeur, int chiffres) {
    if (valeur == 0) {
        o += '0';
        return;
    }
    std::array<char, 64> tampon{};
    const auto r = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur,
                                 std::chars_format::general, chiffres);
    ajouteexposantmajuscule(o, tampon.data(), r.ptr);
}

template <typename T> QByteArray general(T valeur, int chiffres) {
    QByteArray o;
    ajoutegeneral(o, valeur, chiffres);
    return o;
}

bool estblanc(char c) {
    return c == ' ' || c == '\t';
}
bool estfinligne(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// Fields are joined by commas and the line end is appended; an empty list gives just the line end.
QByteArray lignechamps(std::initializer_list<QByteArray> champs) {
    QByteArray ligne;
    for (const QByteArray& c : champs) {
        if (!ligne.isEmpty())
            ligne += ',';
        ligne += c;
    }
    return ligne + finligne;
}

QByteArray champbooleen(bool valeur) {
    return valeur ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
}

// 24 characters hold any long long with its sign.
void ajouteentier(QByteArray& o, long long valeur) {
    std::array<char, 24> tampon{};
    const auto r = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur);
    o.append(tampon.data(), r.ptr - tampon.data());
}

void ajoutefloat(QByteArray& o, float valeur) {
    ajoutegeneral(o, valeur, 7);
}

QByteArray champentier(long long valeur) {
    return QByteArray::number(valeur);
}

QByteArray champfloat(float valeur) {
    return general(valeur, 7);
}

// A finite whole number below 1e15 in magnitude is written as a plain integer, so 42.0 gives "42".
// Any other value takes 15 significant digits, re-read to check that they parse; near the largest
// double the rounded text overflows, and all 17 digits are written instead.
QByteArray champnombre(double valeur) {
    if (std::isfinite(valeur) && valeur == std::trunc(valeur) && std::abs(valeur) < 1e15)
        return QByteArray::number(static_cast<long long>(valeur));
    const QByteArray texte = general(valeur, 15);
    // Next to the largest double, fifteen digits round beyond it: write all the digits instead
    // so that the file still loads.
    double relu = 0;
    const auto r = std::from_chars(texte.constData(), texte.constData() + texte.size(), relu);
    return r.ec == std::errc() ? texte : general(valeur, 17);
}

// A quoted field ends at the next quote, with no escape, so inner double quotes become
// apostrophes.
QByteArray champtexte(const QString& texte) {
    QString sur = texte;
    sur.replace(QLatin1Char('"'), QLatin1Char('\''));
    QStringEncoder encodeur("windows-1252");
    QByteArray octets = encodeur.encode(sur);
    // The encoder marks what Windows-1252 lacks with SUB; line ends would split the record.
    octets.replace('\x1a', '?').replace('\r', ' ').replace('\n', ' ');
    return '"' + octets + '"';
}

void LecteurChamps::passeblancs() {
    while (pos_ < o_.size() && estblanc(o_[pos_]))
        ++pos_;
}

// After a field: its separator, a comma or one line end (CR LF, CR or LF).
void LecteurChamps::passefinchamp() {
    // At most one separator is consumed. Any other character is left for the next read.
    passeblancs();
    if (pos_ >= o_.size())
        return;
    if (o_[pos_] == ',') {
        ++pos_;
    } else if (o_[pos_] == '\r') {
        ++pos_;
        if (pos_ < o_.size() && o_[pos_] == '\n')
            ++pos_;
    } else if (o_[pos_] == '\n') {
        ++pos_;
    }
}

// A view into the file's bytes: no copy per field.
std::optional<QByteArrayView> LecteurChamps::champ() {
    // Blank lines between records carry no field.
    while (pos_ < o_.size() && (estblanc(o_[pos_]) || estfinligne(o_[pos_])))
        ++pos_;
    if (pos_ >= o_.size())
        return std::nullopt;
    // A quoted field runs to the next quote, and the returned view keeps both quotes for texte()
    // to strip. An unclosed quote, or anything but blanks before a comma or line end, gives none.
    if (o_[pos_] == '"') {
        const qsizetype fin = o_.indexOf('"', pos_ + 1);
        if (fin < 0)
            return std::nullopt;
        const QByteArrayView contenu(o_.constData() + pos_, fin - pos_ + 1);
        pos_ = fin + 1;
        passeblancs();
        if (pos_ < o_.size() && o_[pos_] != ',' && !estfinligne(o_[pos_]))
            return std::nullopt;
        passefinchamp();
        return contenu;
    }
    // An unquoted field runs up to a comma or line end and is trimmed. Two adjacent commas give an
    // empty view, not none.
    const qsizetype debut = pos_;
    while (pos_ < o_.size() && o_[pos_] != ',' && !estfinligne(o_[pos_]))
        ++pos_;
    const QByteArrayView contenu = QByteArrayView(o_.constData() + debut, pos_ - debut).trimmed();
    passefinchamp();
    return contenu;
}

// The leading '+' is skipped because from_chars rejects it. The whole field must parse: "12abc"
// fails, while "+1.5E-07" gives 1,5e-7. Infinities and NaN are refused.
std::optional<double> LecteurChamps::nombrebrut() {
    const auto c = champ();
    if (!c || c->isEmpty())
        return std::nullopt;
    const char* debut = c->constData();
    const char* fin = debut + c->size();
    if (*debut == '+')
        ++debut;
    double valeur = 0;
    const auto r = std::from_chars(debut, fin, valeur, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

// Only the exact, case-sensitive tokens that champbooleen writes are accepted.
std::optional<bool> LecteurChamps::booleen() {
    const auto c = champ();
    if (!c)
        return std::nullopt;
    if (*c == "#TRUE#")
        return true;
    if (*c == "#FALSE#")
        return false;
    return std::nullopt;
}

// Integers are read in any notation and rounded, as long as they fit the type.
template <typename T> std::optional<T> LecteurChamps::entier() {
    const auto v = nombrebrut();
    if (!v)
        return std::nullopt;
    // Rounded to nearest under the current rounding mode, so 2.5 gives 2 by default. The range
    // check is made in double: 300 is refused for uint8_t, while -0.4 rounds to 0 and is accepted.
    const double arrondi = std::nearbyint(*v);
    if (arrondi < std::numeric_limits<T>::min() || arrondi > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(arrondi);
}

std::optional<int16_t> LecteurChamps::entier16() {
    return entier<int16_t>();
}

std::optional<uint8_t> LecteurChamps::entier8() {
    return entier<uint8_t>();
}

std::optional<float> LecteurChamps::flottant() {
    const auto v = nombrebrut();
    if (!v)
        return std::nullopt;
    // Values beyond the float range become infinite on narrowing and are refused, for example
    // 1e39.
    const float f = float(*v);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

std::optional<double> LecteurChamps::nombre() {
    return nombrebrut();
}

std::optional<QString> LecteurChamps::texte() {
    const auto c = champ();
    if (!c)
        return std::nullopt;
    QByteArrayView contenu = *c;
    // Only a full pair of quotes is removed; the size test keeps a lone '"' from being sliced.
    // Unquoted fields are decoded as they stand.
    if (contenu.startsWith('"') && contenu.endsWith('"') && contenu.size() >= 2)
        contenu = contenu.sliced(1, contenu.size() - 2);
    QStringDecoder decodeur("windows-1252");
    return decodeur.decode(contenu);
}

// True when only blanks and line ends remain after the read position.
bool LecteurChamps::fini() const {
    for (qsizetype i = pos_; i < o_.size(); ++i)
        if (!estblanc(o_[i]) && !estfinligne(o_[i]))
            return false;
    return true;
}

} // namespace orvane
