// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats.h"
#include "support/imprimeqt.h"
#include "tables/textestableau.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

class TextesTableauTest : public ::testing::Test {
  protected:
    // Only slot 1 is filled, with three rows of measured values 50, 49.337 and 48.6751 and the
    // same conditions in every row.
    void SetUp() override {
        m->nomenzyme[1] = QStringLiteral("Amylase");
        m->nomsubstrat[1] = QStringLiteral("Amidon");
        m->nomautremol[1] = QStringLiteral("Aucune");
        const float valeurs[] = {50.0f, 49.337f, 48.6751f};
        for (int i = 0; i < 3; ++i) {
            m->tabvaleur[i][1] = valeurs[i];
            m->tabph[i][1] = 7.5f;
            m->tabtemperature[i][1] = 37;
            m->tabenzyme[i][1] = 5;
            m->tabsubstrat[i][1] = 5;
            m->tabautremol[i][1] = 0;
        }
    }
    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
};

TEST_F(TextesTableauTest, RowsInFrenchAndEnglish) {
    const QLocale fr(QLocale::French), en(QLocale::English);
    // Row 0 has no previous value, so its last column is empty; the substrate amount 5 is padded
    // to two digits as "05".
    EXPECT_EQ(lignetableau(*m, 0, 1, fr), (LigneTableau{"0", "7,5", "37", "Amylase : 5",
                                                        "Amidon : 05", "Aucune : 0", "50,00", ""}));
    // The last column is the change from the previous row: 49.337 - 50 = -0.663, shown with two
    // decimals as "-0,66".
    EXPECT_EQ(lignetableau(*m, 1, 1, fr),
              (LigneTableau{"1", "7,5", "37", "Amylase : 5", "Amidon : 05", "Aucune : 0", "49,34",
                            "-0,66"}));
    // An English locale uses a decimal point: 48.6751 rounds to "48.68", and 48.6751 - 49.337 =
    // -0.6619 gives "-0.66".
    EXPECT_EQ(lignetableau(*m, 2, 1, en)[6], QStringLiteral("48.68"));
    EXPECT_EQ(lignetableau(*m, 2, 1, en)[7], QStringLiteral("-0.66"));

    // In a mode that plots a rate against pH the time and change columns are left empty and column
    // 6 holds the value.
    m->moderepresentation = ModeRepresentation::vitesseph;
    const LigneTableau vitesse = lignetableau(*m, 1, 1, fr);
    EXPECT_TRUE(vitesse[0].isEmpty());
    EXPECT_TRUE(vitesse[7].isEmpty());
    EXPECT_EQ(vitesse[6], QStringLiteral("49,34"));
}

TEST_F(TextesTableauTest, HeadingsKeepTheirTrailingBlanks) {
    // Mode 0 is the only one with a time column and a final rate column.
    EXPECT_EQ(entetestableau(ModeRepresentation(0)),
              (LigneTableau{"Temps ", "pH ", "Temp. (°C) ", "Enzyme (ua)", "Substrat initial (g/l)",
                            "Autre molécule (ua)", "Substrat (g/l)", "vit. (g/l/s)"}));
    for (int mode = 1; mode <= 4; ++mode)
        EXPECT_EQ(entetestableau(ModeRepresentation(mode)),
                  (LigneTableau{"", "pH ", "Temp. (°C) ", "Enzyme (ua)", "Substrat initial (g/l)",
                                "Autre molécule (ua)", "vit. (g/l/s)", ""}));
}

TEST(TexteEntier, RoundsAndPads) {
    const QLocale fr(QLocale::French);
    EXPECT_EQ(texteentier(5, 2, fr), QStringLiteral("05"));
    EXPECT_EQ(texteentier(100, 2, fr), QStringLiteral("100"));
    // The value is rounded before padding: 4.6 becomes 5.
    EXPECT_EQ(texteentier(4.6, 1, fr), QStringLiteral("5"));
    // The sign is written before the padded digits, so -3 at width 2 is "-03".
    EXPECT_EQ(texteentier(-3, 2, fr), QStringLiteral("-03"));
    EXPECT_EQ(texteentier(12345, 1, fr), QStringLiteral("12345")); // no group separator
}

} // namespace
} // namespace orvane
