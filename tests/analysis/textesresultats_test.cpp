// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesresultats.h"
#include "analysis/tracesanalyse.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

const QLocale francais(QLocale::French);

// Treloar's untreated enzyme (Bates and Watts, Nonlinear Regression Analysis, 1988).
const std::vector<PointVitesse> puromycinenontraitee{
    {0.02, 67},  {0.02, 51},  {0.06, 84},  {0.06, 86},  {0.11, 98}, {0.11, 115},
    {0.22, 131}, {0.22, 124}, {0.56, 144}, {0.56, 158}, {1.10, 160}};

// Points on a Hill curve of half saturation 20 and coefficient `n`, with a small alternating
// error.
std::vector<PointVitesse> pointshill(double n) {
    std::vector<PointVitesse> points;
    for (int i = 1; i <= 10; ++i) {
        const double s = 5.0 * i;
        points.push_back({s, hill(s, 1, 20, n) * (1 + (i % 2 ? 0.01 : -0.01))});
    }
    return points;
}

// The sentence on the curve says where the Hill coefficient's interval lies from 1, not only
// where its value does: below 1 it is no plain hyperbola either.
// A failed comparison of texts shows them as text, not as a list of UTF-16 code units.
TEST(TexteSigmoide, FailureMessagesShowTextsAsText) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("nH < 1 : coopérativité")),
              "\"nH < 1 : coopérativité\"");
}

TEST(TexteSigmoide, SaysWhereTheHillCoefficientsIntervalLiesFromOne) {
    struct Cas {
        const char* nom;
        std::vector<PointVitesse> points;
        double bas, haut; // where nH's interval lies, to the second decimal
        const char* texte;
    };
    const std::vector<Cas> cas{
        {"untreated puromycin", puromycinenontraitee, 0.33, 0.93,
         "nH < 1 : coopérativité négative, ou sites non équivalents."},
        {"hyperbola", pointshill(1), 0, 0, "nH compatible avec 1 : pas de sigmoïde décelable."},
        {"sigmoid", pointshill(2.5), 0, 0, "nH > 1 : courbe sigmoïde, enzyme allostérique."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Analyse a = analyse(c.points);
        ASSERT_EQ(a.hill.etat, EtatAjustement::reussi);
        if (c.haut > 0) {
            EXPECT_NEAR(a.hill.nH.bas, c.bas, 0.005);
            EXPECT_NEAR(a.hill.nH.haut, c.haut, 0.005);
        }
        EXPECT_EQ(textesanalyse(a, 0, 0, francais).sigmoide, QString::fromUtf8(c.texte));
    }
}

// The legend of the plot writes each fitted constant as the table of results does.
TEST(TexteSigmoide, TheLegendWritesTheConstantsAsTheTableDoes) {
    for (const auto& points : {puromycinenontraitee, pointshill(2.5)}) {
        const Analyse a = analyse(points);
        const TextesAnalyse t = textesanalyse(a, 0, 0, francais);
        const QString legende = donneestraces(a, francais)[0].legende;
        if (a.sigmoide()) {
            ASSERT_EQ(t.hill.estimations.size(), 3u);
            EXPECT_EQ(legende,
                      QStringLiteral("Hill (pointillés) : nH = %1 ; K0,5 = %2 g/l")
                          .arg(t.hill.estimations[0].valeur, t.hill.estimations[1].valeur));
        } else {
            ASSERT_EQ(t.michaelis.estimations.size(), 2u);
            // Km 0,0477 to its error, where four digits would write 0,04770.
            EXPECT_EQ(legende, QStringLiteral("Km = %1 g/l ; Vm = %2 g/l/s")
                                   .arg(t.michaelis.estimations[0].valeur,
                                        t.michaelis.estimations[1].valeur));
            EXPECT_EQ(t.michaelis.estimations[0].valeur, QStringLiteral("0,0477"));
        }
    }
}

} // namespace
} // namespace orvane
