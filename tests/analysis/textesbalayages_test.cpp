// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvbalayages.h"
#include "analysis/textesbalayages.h"
#include "analysis/tracesbalayages.h"
#include "support/balayage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// French locale, so the expected texts carry decimal commas ("42,46"). Tests that want decimal
// points pass QLocale::c() instead.
const QLocale francais(QLocale::French);

// Builds an estimate whose interval runs two standard errors each side. For example, 42.4637 with
// error 0.351 gives 41.7617 to 43.1657, which the optimum text rounds to "41,76 à 43,17".
Estimation estimation(double v, double e) {
    return {v, e, v - 2 * e, v + 2 * e};
}

// Checks singular and plural agreement for points and ignored table lines. The pasted-lines
// sentence appears only when collage is nonzero, and zero points reads "Aucun point." rather than
// "0 points.".
TEST(TextesBalayages, PointsAndIgnoredLines) {
    struct Cas {
        int points, lignes, collage;
        const char* texte;
    };
    const std::vector<Cas> cas{
        {0, 0, 0, "Aucun point."},
        {1, 0, 0, "1 point."},
        {12, 1, 0, "12 points. 1 ligne du tableau n'est pas deux nombres : ignorée."},
        {12, 2, 3,
         "12 points. 2 lignes du tableau ne sont pas deux nombres : ignorées. 3 lignes collées "
         "n'étaient pas deux nombres."},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textepointsbalayage(c.points, c.lignes, c.collage), QString::fromUtf8(c.texte));
}

// Only debut is set here, so the peak is a single optimum. Its error of 0.351 sets the precision:
// two decimals, as in 42,46. With no plateau, the debut line stays empty.
TEST(TextesBalayages, OptimumOrPlateauToThePrecisionOfTheirErrors) {
    AjustementPic a;
    a.etat = EtatAjustement::reussi;
    a.debut = estimation(42.4637, 0.351);
    TextesPic t = textespic(a, 0.7, "Optimum", " °C", francais);
    EXPECT_EQ(t.optimum,
              QStringLiteral("Optimum : 42,46 °C ; erreur type 0,35 ; IC 95 % : 41,76 à 43,17"));
    EXPECT_TRUE(t.debut.isEmpty());
    // Giving fin a value turns the top into a plateau. The optimum line then names both ends, and
    // the debut and fin lines each get their own error. The C locale switches the separator to a
    // point.
    a.fin = estimation(44.02, 0.2);
    t = textespic(a, 0.7, "Optimum", " °C", QLocale::c());
    EXPECT_EQ(t.optimum, QStringLiteral("Optimum : plateau de 42.46 à 44.02 °C"));
    EXPECT_TRUE(t.debut.startsWith(QStringLiteral("Début du plateau : 42.46 °C ; erreur type")));
    EXPECT_TRUE(t.fin.startsWith(QStringLiteral("Fin du plateau : 44.02 °C ; erreur type 0.20")));

    // A failed fit replaces the numbers with a reason. The threshold fraction 0.7 is written as
    // "70 %".
    a.etat = EtatAjustement::troppeudepoints;
    EXPECT_EQ(textespic(a, 0.7, "Optimum", " °C", francais).echec,
              QStringLiteral("Trop peu de points autour du maximum : il en faut au moins 5 "
                             "au-dessus de 70 % de la plus grande vitesse."));
    a.etat = EtatAjustement::nondetermine;
    EXPECT_TRUE(textespic(a, 0.3, "pH optimal", "", francais)
                    .echec.startsWith(QStringLiteral("Ces points ne déterminent pas de sommet")));
}

// One line fit and runs test are shared by every case. The loop changes only raison, so the slope
// and runs texts must read the same whichever verdict is given.
TEST(TextesBalayages, EveryVerdictSaysItsReason) {
    AnalyseEnzyme a;
    a.droite = ajustedroite({{0, 0}, {1, 0.11}, {2, 0.2}, {3, 0.31}});
    a.suites = testsuites(a.droite.residus);
    struct Cas {
        RaisonNonProportionnelle raison;
        const char* debut;
        const char* contient;
    };
    const std::vector<Cas> cas{
        {RaisonNonProportionnelle::aucune,
         "Vitesse compatible avec une proportionnalité à l'enzyme", "contient 0"},
        {RaisonNonProportionnelle::ordonnee, "Vitesse non proportionnelle", "ne contient pas 0"},
        {RaisonNonProportionnelle::tendance, "Vitesse non proportionnelle", "(p < 0,025)"},
        {RaisonNonProportionnelle::lesdeux, "Vitesse non proportionnelle", "pas 0, et les"},
    };
    for (const Cas& c : cas) {
        a.raison = c.raison;
        const TextesEnzyme t = textesenzyme(a, 0, 0, francais);
        EXPECT_TRUE(t.verdict.startsWith(QString::fromUtf8(c.debut))) << t.verdict.toStdString();
        EXPECT_TRUE(t.verdict.contains(QString::fromUtf8(c.contient))) << t.verdict.toStdString();
        EXPECT_TRUE(t.pente.startsWith(QStringLiteral("Pente : 0,1")));
        EXPECT_TRUE(t.suites.startsWith(QStringLiteral("Test des suites : ")));
    }
    // An empty analysis has no fit, so only the failure text is checked: at least three points are
    // needed.
    EXPECT_TRUE(
        textesenzyme(AnalyseEnzyme{}, 0, 0, francais)
            .echec.startsWith(QStringLiteral("Trop peu de points : il en faut au moins 3")));
}

// A noiseless temperature sweep of the model: the texts, the two plots and the export agree
// with the analysis.
class TemperatureModele : public ::testing::Test {
  protected:
    // Each test gets a fresh noiseless amylase temperature sweep. The ASSERT inside SetUp stops
    // that test before its body runs if the Arrhenius fit is not valid.
    void SetUp() override {
        auto p = std::make_unique<Programme>();
        const int k = test::balayage(*p, ModeRepresentation::vitessetemperature,
                                     {amylase, amidon, aucune, 0, 70, 37, 5, 0});
        a = analysetemperature(
            pointsbalayage(p->mesures, ModeRepresentation::vitessetemperature, k));
        ASSERT_TRUE(a.arrhenius.valide());
    }
    // The analysis shared by the fixture's tests. It is rebuilt for each one.
    AnalyseTemperature a;
};

// The sweep of this fixture yields 91 points.
TEST_F(TemperatureModele, TextsOfTheArrheniusLine) {
    const TextesTemperature t = textestemperature(a, 0, 0, francais);
    EXPECT_EQ(t.points, QStringLiteral("91 points."));
    // The profile's top (1.58 at 42 degrees, 1.55 at 43) is flatter than the peak's misfit.
    ASSERT_TRUE(a.pic.plat);
    // The expected text is built from the analysis' own stretch ends, so this checks the wording
    // and formatting. The two checks below then check that the stretch holds 42 degrees.
    EXPECT_EQ(
        t.pic.optimum,
        QStringLiteral("Optimum : sommet trop plat pour être situé ; activité à moins de deux "
                       "écarts-types du maximum de %1 à %2 °C")
            .arg(textenombre(a.pic.plat->debut, 3, francais),
                 textenombre(a.pic.plat->fin, 3, francais)));
    EXPECT_LT(a.pic.plat->debut, 42);
    EXPECT_GT(a.pic.plat->fin, 42);
    // Likewise built from the fit's own range, point count and R², so only the layout of the
    // sentence is under test.
    EXPECT_EQ(t.plage, QStringLiteral("Droite d'Arrhenius (ln v = f(1/T)) de %1 à %2 °C : %3 "
                                      "points, R² = %4")
                           .arg(a.arrhenius.tbas)
                           .arg(a.arrhenius.thaut)
                           .arg(a.arrhenius.utilises.size())
                           .arg(textenombre(a.arrhenius.droite.r2, 4, francais)));
    EXPECT_TRUE(t.Ea.startsWith(QStringLiteral("Ea : 53,"))) << t.Ea.toStdString();
    EXPECT_TRUE(t.Q10.startsWith(QStringLiteral("Q10 : 2,0")));
    // A range with too few points says so.
    AnalyseTemperature etroite = a;
    // A one-degree range leaves too few positive velocities for a line, and the range text must
    // say so instead of giving numbers.
    etroite.arrhenius = ajustearrhenius(a.points, {30, 31});
    EXPECT_TRUE(textestemperature(etroite, 0, 0, francais)
                    .plage.startsWith(QStringLiteral("Trop peu de points de vitesse positive")));
}

// The first plot shows the peak, the second the Arrhenius line.
TEST_F(TemperatureModele, PlotsMarkTheArrheniusPoints) {
    const std::vector<DonneesTrace> d = tracestemperature(a, francais);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].points.size(), a.points.size());
    // The peak is drawn over the points it was fitted to, at its fitted height at the top.
    ASSERT_FALSE(d[0].courbe.empty());
    // The fitted curve must start and end exactly at the x of the first and last points the peak
    // fit used.
    EXPECT_EQ(d[0].courbe.front().x(), a.points[size_t(a.pic.premier)].x);
    EXPECT_EQ(d[0].courbe.back().x(), a.points[size_t(a.pic.dernier)].x);
    EXPECT_LE(d[0].legende.size(), longueurmaxlegende);
    const DonneesTrace& r = d[1];
    ASSERT_EQ(r.points.size(), a.arrhenius.utilises.size());
    const PointBalayage& premier = a.points[size_t(a.arrhenius.utilises.front())];
    // The Arrhenius plot's axes are 1/T in kelvin and ln v. The first plotted point must be the
    // first point the line used, transformed.
    EXPECT_DOUBLE_EQ(r.points.front().x(), 1 / (premier.x + 273.15));
    EXPECT_DOUBLE_EQ(r.points.front().y(), std::log(premier.v));
    // The rest of the rising limb in grey: below the top, none of the line's points.
    EXPECT_FALSE(r.pointsecartes.empty());
    // A larger 1/T means a lower temperature, so every grey point lies below the start of the top
    // and is not one of the line's points.
    for (const QPointF& q : r.pointsecartes) {
        EXPECT_GT(q.x(), 1 / (a.pic.pic.debut + 273.15));
        EXPECT_TRUE(std::none_of(r.points.begin(), r.points.end(),
                                 [&](const QPointF& u) { return u == q; }));
    }
    ASSERT_TRUE(r.segment);
    EXPECT_LE(r.legende.size(), longueurmaxlegende);
    EXPECT_TRUE(r.titrex.startsWith(QStringLiteral("1/T (1/K)")));
}

TEST_F(TemperatureModele, ExportMarksWhichFitTookEachPoint) {
    // The export is a byte array with quoted text fields, CRLF line ends and accented letters as
    // single bytes (\xE9 for é). It opens with a title, a point count and a blank line.
    const QByteArray o = csvtemperature(a, QStringLiteral("Exp. 1"));
    EXPECT_TRUE(o.startsWith("\"Analyse d'un balayage de temp\xE9rature\",\"Exp. 1\"\r\n"
                             "\"Points\",91\r\n\r\n"));
    const int t = int(a.arrhenius.tbas);
    // A point of the line, outside the peak's points, with its logarithm.
    EXPECT_TRUE(o.contains(QByteArray("\r\n") + QByteArray::number(t) + ","));
    const QList<QByteArray> lignes = o.split('\n');
    // This index takes the data rows to start at the fifth line, with the sweep's 0 degree, and to
    // step one degree per row, as this fixture's 91-point sweep does.
    const QByteArray ligne = lignes[4 + t];
    EXPECT_TRUE(ligne.startsWith(QByteArray::number(t) + ",")) << ligne.toStdString();
    // The "non" then "oui" pair marks a row that is outside the peak fit's points but inside the
    // Arrhenius line's points.
    EXPECT_TRUE(ligne.contains(",\"non\",\"oui\",")) << ligne.toStdString();
    EXPECT_TRUE(o.contains(",\"Ea (kJ/mol)\",53."));
    // The literal is split after \xE9 and \xB0 because a hex escape keeps reading hex digits. "a",
    // "b" and "C" would otherwise be swallowed into the escape.
    EXPECT_TRUE(o.contains("\"Pic (ajustement non lin\xE9"
                           "aire)\",\"Sommet plat, d\xE9"
                           "but (\xB0"
                           "C)\",4"));
}

// Three noisy points over two degrees: a line through them, but no energy. The page, the plot
// and the export give no number for Ea or Q10, and the export no non-finite one anywhere.
TEST(TextesBalayages, ArrheniusRangeThePointsCannotSupport) {
    AnalyseTemperature a;
    // Only the three points from 5 to 7 degrees fall in the range asked below. Their scatter
    // (0.02, 0.09, 0.015) is enough for the standard error of Ea to exceed its value.
    a.points = triesselonx({{-273.15, 0.01}, {5, 0.02}, {6, 0.09}, {7, 0.015}, {30, 0.5}});
    a.arrhenius = ajustearrhenius(a.points, {5, 7});
    ASSERT_TRUE(a.arrhenius.valide());
    // A line exists (valid) but leaves Ea undetermined. Every output must drop its numbers and
    // give the reason instead.
    EXPECT_FALSE(a.arrhenius.determinee());
    const TextesTemperature t = textestemperature(a, 0, 0, francais);
    EXPECT_TRUE(t.plage.startsWith(QStringLiteral("Droite d'Arrhenius (ln v = f(1/T)) de 5 à 7")));
    EXPECT_EQ(t.Ea, QStringLiteral("Ces points ne déterminent pas Ea ni Q10 : l'erreur type de Ea "
                                   "dépasse sa valeur. Une plage de températures plus large les "
                                   "déterminerait."));
    EXPECT_TRUE(t.Q10.isEmpty());
    const DonneesTrace r = tracestemperature(a, francais)[1];
    EXPECT_FALSE(r.droite);
    EXPECT_FALSE(r.legende.contains(QStringLiteral("Ea")));
    const QByteArray o = csvtemperature(a, QStringLiteral("Points saisis"));
    EXPECT_FALSE(o.contains("Ea (kJ/mol)"));
    EXPECT_FALSE(o.contains(",\"Q10\","));
    EXPECT_TRUE(o.contains("\"Ces points ne d\xE9terminent pas Ea ni Q10"));
    // Checked in lower case so that any spelling of infinite or NaN values is caught.
    for (const char* mot : {"inf", "nan"})
        EXPECT_FALSE(o.toLower().contains(mot)) << mot;
}

// Points from 5 to 6 degrees: 1/T spans a thirteen-millionth, and every tick label keeps to
// its room.
TEST_F(TemperatureModele, NarrowArrheniusRangeKeepsItsLabelsShort) {
    // The ranges are one and three degrees wide. The filter keeps both ends, so the 5-to-6 range
    // keeps the points at 5 and 6.
    for (const PlageTemperature plage : {PlageTemperature{5, 6}, PlageTemperature{5, 8}}) {
        std::vector<PointBalayage> points;
        for (const PointBalayage& p : a.points)
            if (p.x >= plage.min && p.x <= plage.max)
                points.push_back(p);
        const DonneesTrace r = tracestemperature(analysetemperature(points, plage), francais)[1];
        ASSERT_GE(r.points.size(), 2u);
        for (const Graduation& g : {r.x, r.y}) {
            // Each axis must still get at least two ticks, and no tick label may exceed the length
            // limit.
            ASSERT_GE(g.valeurs().size(), 2u);
            for (double v : g.valeurs())
                EXPECT_LE(g.etiquette(v, francais).size(), longueurmaxetiquette)
                    << g.etiquette(v, francais).toStdString();
        }
        EXPECT_LE(r.titrex.size(), longueurmaxtitreaxe);
    }
}

TEST(TextesBalayages, PhAndEnzymeExports) {
    std::vector<PointBalayage> pic;
    for (int i = 0; i <= 40; ++i)
        pic.push_back({i / 10.0 + 1, std::exp(-(i - 20) * (i - 20) / 50.0) + (i % 2 ? 1e-3 : 0)});
    const AnalysePh ph = analyseph(pic);
    ASSERT_TRUE(ph.demiactivite);
    const QByteArray p = csvph(ph, QStringLiteral("Points saisis"));
    EXPECT_TRUE(
        p.startsWith("\"Analyse d'un balayage de pH\",\"Points saisis\"\r\n\"Points\",41\r\n"));
    // At i = 20 the offset is zero, so the top's row reads exactly pH 3, velocity 1, and is marked
    // as used by the fit.
    EXPECT_TRUE(p.contains("\r\n3,1,\"oui\"\r\n"));
    EXPECT_TRUE(p.contains(",\"Optimum\",3,"));
    EXPECT_TRUE(p.contains("\"Moiti\xE9 du maximum\",\"De pH\","));

    // Near proportional, with intercept about 0.01. The second set rises from -0.3, whose
    // intercept makes the verdict non-proportional.
    const AnalyseEnzyme oui = analyseenzyme({{0, 0.01}, {1, 0.1}, {2, 0.21}, {3, 0.3}});
    const QByteArray e = csvenzyme(oui, QStringLiteral("Exp. 2"));
    EXPECT_TRUE(e.startsWith("\"Analyse d'un balayage d'enzyme\",\"Exp. 2\"\r\n"));
    EXPECT_TRUE(e.contains(",\"R\xB2\","));
    EXPECT_TRUE(e.contains("\"Verdict\",\"proportionnelle\"\r\n"));
    const AnalyseEnzyme non = analyseenzyme({{0, -0.3}, {1, -0.2}, {2, -0.11}, {3, 0}});
    EXPECT_TRUE(
        csvenzyme(non, QStringLiteral("Exp. 2")).contains("\"Verdict\",\"non proportionnelle\""));
}

// The velocity always takes four decimals in g/l/s. Only the pH line has no unit after its value.
TEST(TextesBalayages, HoveredPointsInEachMode) {
    EXPECT_EQ(textepointbalayage(ModeRepresentation::vitessetemperature, {37, 0.5}, francais),
              QStringLiteral("T = 37 °C ; v = 0,5000 g/l/s"));
    EXPECT_EQ(textepointbalayage(ModeRepresentation::vitesseph, {6.5, 0.25}, francais),
              QStringLiteral("pH = 6,5 ; v = 0,2500 g/l/s"));
    EXPECT_EQ(textepointbalayage(ModeRepresentation::vitesseenzyme, {3, 0.4}, francais),
              QStringLiteral("Enzyme = 3 UA ; v = 0,4000 g/l/s"));
}

} // namespace
} // namespace orvane
