// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/encodage.h"
#include "support/imprimeqt.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Seven significant digits are kept, and exponent form, with a capital E, a sign and at least two
// exponent digits, is used beyond that. So 1234567 fits as is, while 12345678 rounds to
// 1.234568E+07, and both zeros write as "0".
TEST(Encodage, FloatsWithSevenDigitsAndAPoint) {
    struct Cas {
        float valeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {7.0f, "7"},
        {0.5f, "0.5"},
        {-2.25f, "-2.25"},
        {49.33726f, "49.33726"},
        {1.5e-7f, "1.5E-07"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.4e38f, "3.4E+38"},
        {0.0001f, "0.0001"},
        {-1e-10f, "-1E-10"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(champfloat(c.valeur), QByteArray(c.attendu)) << c.valeur;
}

TEST(Encodage, NumbersIntegersBooleansAndTexts) {
    EXPECT_EQ(champnombre(10), QByteArray("10"));
    EXPECT_EQ(champnombre(-3), QByteArray("-3"));
    EXPECT_EQ(champnombre(0.1), QByteArray("0.1"));
    // Doubles keep fifteen significant digits, so one third gives fifteen threes after the point.
    EXPECT_EQ(champnombre(1.0 / 3), QByteArray("0.333333333333333"));
    EXPECT_EQ(champentier(-32768), QByteArray("-32768"));
    EXPECT_EQ(champbooleen(true), QByteArray("#TRUE#"));
    EXPECT_EQ(champbooleen(false), QByteArray("#FALSE#"));
    // The text is quoted, its comma stays inside the quotes, and "é" becomes the single
    // Windows-1252 byte E9.
    EXPECT_EQ(champtexte(QStringLiteral("Gélatine, 2")), QByteArray("\"G\xe9latine, 2\""));
    // What the format cannot carry is replaced, never written as is.
    EXPECT_EQ(champtexte(QStringLiteral("dit \"non\"")), QByteArray("\"dit 'non'\""));
    // "Ω" has no Windows-1252 byte and becomes '?', while "€" has one, 0x80.
    EXPECT_EQ(champtexte(QStringLiteral("Ω€")), QByteArray("\"?\x80\""));
    // Each of CR and LF becomes a space, so the two give two spaces and a text never breaks a
    // line.
    EXPECT_EQ(champtexte(QStringLiteral("a\r\nb")), QByteArray("\"a  b\""));
    EXPECT_EQ(lignechamps({"1", "\"a\""}), QByteArray("1,\"a\"\r\n"));
}

TEST(LecteurChamps, AnyNotationAndFieldsAcrossLines) {
    // Exponent, leading plus and leading point notations appear together. There is a quoted field
    // holding a comma with spaces before the separator, lines end in CR LF or a bare LF, and the
    // input ends with blank and whitespace-only lines.
    const QByteArray octets("1.5e-7,+3,.5,1E2\r\n\"a, b\" , 7\n#TRUE#,-0.4\r\n\r\n  \r\n");
    LecteurChamps l(octets);
    EXPECT_EQ(l.flottant(), 1.5e-7f);
    EXPECT_EQ(l.entier16(), int16_t(3));
    EXPECT_EQ(l.nombre(), 0.5);
    // "1E2" read as a 16-bit integer gives 100, so integers accept exponent notation too.
    EXPECT_EQ(l.entier16(), int16_t(100));
    EXPECT_EQ(l.texte(), QStringLiteral("a, b"));
    EXPECT_EQ(l.entier8(), uint8_t(7));
    EXPECT_EQ(l.booleen(), true);
    EXPECT_EQ(l.entier16(), int16_t(0));
    // Trailing blank lines count as the end, and a read past it gives an empty result.
    EXPECT_TRUE(l.fini());
    EXPECT_FALSE(l.flottant());
}

TEST(LecteurChamps, MalformedFieldsAreRefused) {
    // Refused, in order: a word, an empty field, an overflowing exponent, nan, inf, trailing
    // characters, a value beyond the 16-bit range, and an unclosed quote.
    const char* mauvais[] = {"abc", "", "1e999", "nan", "inf", "12x", "40000", "\"ouvert"};
    for (const char* m : mauvais) {
        const QByteArray octets(m);
        LecteurChamps l(octets);
        EXPECT_FALSE(l.entier16()) << m;
    }
    // A flag is #TRUE# or #FALSE#, never a number, even the -1 and 0 they stand for.
    for (const char* m : {"TRUE", "-1", "0", "1", "#true#"}) {
        const QByteArray booleen(m);
        LecteurChamps l(booleen);
        EXPECT_FALSE(l.booleen()) << m;
    }
    // Characters between a closing quote and the next comma make the text field invalid.
    const QByteArray apresguillemet("\"a\"b,1");
    LecteurChamps l2(apresguillemet);
    EXPECT_FALSE(l2.texte());
    const QByteArray octet("256");
    LecteurChamps l3(octet);
    EXPECT_FALSE(l3.entier8());
}

} // namespace
} // namespace orvane
