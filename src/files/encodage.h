// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

// Field encodings shared by the experiment file and the CSV export: Windows-1252 bytes,
// comma-separated fields, CR LF line ends, a decimal point whatever the locale.
namespace orvane {

// Append one field's text to a line being built, without a temporary.
void ajouteentier(QByteArray& o, long long valeur);
void ajoutefloat(QByteArray& o, float valeur);

// A flag as the file writes it: #TRUE# or #FALSE#.
QByteArray champbooleen(bool valeur);
QByteArray champentier(long long valeur);
// At most seven significant digits; a whole value has no decimal point; very small or large
// magnitudes use a two-digit exponent ("1.5E-07").
QByteArray champfloat(float valeur);
// A number as it is held: an integer when whole, else up to fifteen significant digits.
QByteArray champnombre(double valeur);
// A text in double quotes. The format cannot carry a double quote, which becomes an
// apostrophe; characters outside Windows-1252 become "?".
QByteArray champtexte(const QString& texte);

inline const QByteArray finligne = QByteArrayLiteral("\r\n");

// Fields joined by commas, with the line end.
QByteArray lignechamps(std::initializer_list<QByteArray> champs);

// Reads fields one by one, each up to the next comma or line end; a quoted text runs to its
// closing quote, commas included. Every read returns nothing on a malformed field.
class LecteurChamps {
  public:
    explicit LecteurChamps(const QByteArray& octets) : o_(octets) {}

    // #TRUE# or #FALSE#, the only form of a flag in the file.
    std::optional<bool> booleen();
    std::optional<int16_t> entier16();
    std::optional<uint8_t> entier8();
    std::optional<float> flottant();
    std::optional<double> nombre();
    std::optional<QString> texte();
    // Nothing left but blanks and line ends.
    bool fini() const;

  private:
    std::optional<QByteArrayView> champ();
    std::optional<double> nombrebrut();
    template <typename T> std::optional<T> entier();
    void passeblancs();
    void passefinchamp();

    const QByteArray& o_;
    qsizetype pos_ = 0;
};

} // namespace orvane
