// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textespointeur.h"
#include "model/formats.h"
#include "support/imprimeqt.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

class TextesPointeurTest : public ::testing::Test {
  protected:
    // Formatting follows the default locale, which is French here to get decimal commas; TearDown
    // puts C back so that later tests are not affected.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(TextesPointeurTest, HoverReadOutsByMode) {
    struct Cas {
        int mode;
        double x;
        const char* attendu;
    };
    // Mode 0 shows seconds as minutes and seconds. The rows match rounding half to even: 90.5
    // gives 1' 30 and 91.5 gives 1' 32. Mode 2 divides by ten and keeps at most one decimal, so 70
    // shows 7.
    const Cas cas[] = {
        {0, 89.6, " 1' 30\""}, {0, 90.5, " 1' 30\""}, {0, 91.5, " 1' 32\""},
        {0, 0.2, " 0' 0\""},   {1, 37.5, "38"},       {3, 4.4, "4"},
        {4, 599.5, "600"},     {2, 72.4, "7,2"},      {2, 70.0, "7"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textexpointeur(ModeRepresentation(c.mode), c.x), QString::fromUtf8(c.attendu))
            << "mode " << c.mode << " x " << c.x;
    // The y read-out keeps one decimal: 49.349 gives 49,3 and 49.35 gives 49,4.
    EXPECT_EQ(texteypointeur(49.349), QStringLiteral("49,3"));
    EXPECT_EQ(texteypointeur(49.35), QStringLiteral("49,4"));
    // A locale changed mid-test applies from the next call.
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(textexpointeur(ModeRepresentation(2), 72.4), QStringLiteral("7.2"));
}

TEST_F(TextesPointeurTest, SlopeAndIntercept) {
    // Through (0, 50) and (100, 30), the slope is -20 / 100 = -0.2 and the intercept is 50.
    const auto temps = droitepointeur(ModeRepresentation(0), 0, 50, 100, 30);
    ASSERT_TRUE(temps);
    EXPECT_EQ(textefixe(temps->pente, 3), QStringLiteral("-0,200"));
    EXPECT_EQ(textefixe(temps->ordonnee, 3), QStringLiteral("50,000"));
    // In mode 2, x is divided by ten first: (5, 1) and (7, 3) give a slope of 1 and an intercept
    // of 1 - 5 = -4.
    const auto ph = droitepointeur(ModeRepresentation(2), 50, 1, 70, 3);
    ASSERT_TRUE(ph);
    EXPECT_EQ(textefixe(ph->pente, 3), QStringLiteral("1,000"));
    EXPECT_EQ(textefixe(ph->ordonnee, 3), QStringLiteral("-4,000"));
    // Two points at the same x give no line at all, rather than an infinite slope.
    EXPECT_FALSE(droitepointeur(ModeRepresentation(0), 40, 1, 40, 9));
}

TEST_F(TextesPointeurTest, TitlesOfEachMode) {
    EXPECT_EQ(titrespointeur(ModeRepresentation(0))->x, QStringLiteral("Temps (s)"));
    EXPECT_EQ(titrespointeur(ModeRepresentation(1))->abscisses, QStringLiteral("Température (°C)"));
    EXPECT_EQ(titrespointeur(ModeRepresentation(2))->y, QStringLiteral("Vit. init. (g/l/s)"));
    EXPECT_EQ(titrespointeur(ModeRepresentation(3))->x, QStringLiteral("Enzyme (ua)"));
    EXPECT_EQ(titrespointeur(ModeRepresentation(4))->ordonnees,
              QStringLiteral("Vitesse initiale (g/l/s)"));
    // Past the last mode there are no titles.
    EXPECT_FALSE(titrespointeur(ModeRepresentation(5)));
}

// Every title of every mode: the two read-outs' and the two axes'.
TEST_F(TextesPointeurTest, EveryTitleOfEveryMode) {
    struct Cas {
        const char* x;
        const char* y;
        const char* ordonnees;
        const char* abscisses;
    };
    // Indexed by mode; read-out titles may be shortened, while axis titles are written in full.
    const Cas cas[] = {
        {"Temps (s)", "Substrat (g/l)", "Substrat (g/l)", "Temps (s)"},
        {"Temp. (°C)", "Vit. init. (g/l/s)", "Vitesse initiale (g/l/s)", "Température (°C)"},
        {"pH", "Vit. init. (g/l/s)", "Vitesse initiale (g/l/s)", "pH"},
        {"Enzyme (ua)", "Vit. init. (g/l/s)", "Vitesse initiale (g/l/s)", "Enzyme (ua)"},
        {"Substrat (g/l)", "Vit. init. (g/l/s)", "Vitesse initiale (g/l/s)", "Substrat (g/l)"},
    };
    for (int mode = 0; mode < 5; ++mode) {
        SCOPED_TRACE(mode);
        const auto t = titrespointeur(ModeRepresentation(mode));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, QString::fromUtf8(cas[mode].x));
        EXPECT_EQ(t->y, QString::fromUtf8(cas[mode].y));
        EXPECT_EQ(t->ordonnees, QString::fromUtf8(cas[mode].ordonnees));
        EXPECT_EQ(t->abscisses, QString::fromUtf8(cas[mode].abscisses));
    }
    EXPECT_FALSE(titrespointeur(ModeRepresentation(nbmodes)));
}

} // namespace
} // namespace orvane
