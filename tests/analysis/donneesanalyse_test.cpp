// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvanalyse.h"
#include "analysis/textesresultats.h"
#include "analysis/tracesanalyse.h"
#include "files/encodage.h"
#include "support/balayage.h"

#include <QStringDecoder>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>

namespace orvane {
namespace {

// lisnombre accepts a decimal comma or point and surrounding blanks, and gives no value for an
// empty field, a second comma, a word, inf or nan. A value outside what a double holds is also
// refused: 1e999 overflows and 1e-400 underflows to zero. The smallest subnormal, 4.9e-324, and
// 1e308 are still read.
TEST(PointsVitesse, NumbersTakeACommaOrAPoint) {
    struct Cas {
        const char* texte;
        std::optional<double> valeur;
    };
    for (const Cas& c : std::initializer_list<Cas>{{"0,66", 0.66},
                                                   {" 12.5 ", 12.5},
                                                   {"-0,004", -0.004},
                                                   {"1e-3", 0.001},
                                                   {"50", 50},
                                                   {"", std::nullopt},
                                                   {"1,2,3", std::nullopt},
                                                   {"Vitesse", std::nullopt},
                                                   {"inf", std::nullopt},
                                                   {"nan", std::nullopt},
                                                   // What a double cannot hold is no number.
                                                   {"1e999", std::nullopt},
                                                   {"1e-400", std::nullopt},
                                                   {"4.9e-324", 4.9e-324},
                                                   {"1e308", 1e308}}) {
        // The trace names the input text, so a failure inside the loop shows which case broke.
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lisnombre(QString::fromUtf8(c.texte)), c.valeur);
    }
}

// The heading row and the lone "600" are the two ignored lines. The empty line between them is not
// counted, and the empty cell after "0,894" does not cost its row. Rows are split on tabs,
// semicolons or runs of blanks.
TEST(PointsVitesse, APasteFromASpreadsheetKeepsTheNumberPairs) {
    // Tabs between cells and decimal commas; a heading; a row with an empty trailing cell;
    // semicolons and blanks from a text file; a row with one cell only.
    const LecturePoints l =
        lispoints(QStringLiteral("Substrat\tVitesse\r\n50\t0,661\r\n100\t0,894\t\r\n"
                                 "200;1,093\n400   1.22\n\n600\n"));
    const std::vector<PointVitesse> attendus{{50, 0.661}, {100, 0.894}, {200, 1.093}, {400, 1.22}};
    EXPECT_EQ(l.points, attendus);
    EXPECT_EQ(l.lignesignorees, 2);
}

// Reading from 50 in steps of 50 up to 600 gives 12 tubes. Tube 1, at S = 100, holds row 100 of
// tabvaleur in column k.
TEST(PointsVitesse, TubesAreTakenEveryStepFromTheStart) {
    auto p = std::make_unique<Programme>();
    // balayagesubstrat adds one sweep to the program and returns its column index k in the
    // measures.
    const int k = test::balayagesubstrat(*p, {amylase, amidon, aucune, 0, 70, 37, 5, 0});
    const auto tubes = pointsexperience(p->mesures, k, 50, 50);
    ASSERT_EQ(tubes.size(), 12u);
    EXPECT_EQ(tubes.front().s, 50);
    EXPECT_EQ(tubes.back().s, 600);
    EXPECT_EQ(tubes[1].v, double(p->mesures.tabvaleur[100][size_t(k)]));
    // Step 1 from 0 takes every row from 0 to 600, so 601 tubes. Step 250 gives 0, 250 and 500. A
    // zero step, or a start past 600, gives no tube.
    EXPECT_EQ(pointsexperience(p->mesures, k, 1, 0).size(), 601u);
    EXPECT_EQ(pointsexperience(p->mesures, k, 250, 0).size(), 3u);
    EXPECT_TRUE(pointsexperience(p->mesures, k, 0, 0).empty());
    EXPECT_TRUE(pointsexperience(p->mesures, k, 50, 650).empty());
}

// Only sweeps whose curve is shown are listed, by index: hiding sweep 1 leaves 0 and 2. In the
// speed-against-temperature view there is nothing to list.
TEST(PointsVitesse, OnlyShownSubstrateSweepsCanBeAnalysed) {
    auto p = std::make_unique<Programme>();
    for (int i = 0; i < 3; ++i)
        test::balayagesubstrat(*p, {amylase, amidon, aucune, 0, 70, 37, 5, 0});
    p->mesures.courbeaffichee[1] = false;
    EXPECT_EQ(experiencesanalysables(p->mesures), (std::vector<int>{0, 2}));
    p->mesures.moderepresentation = ModeRepresentation::vitessetemperature;
    EXPECT_TRUE(experiencesanalysables(p->mesures).empty());
}

// ecartes counts every point left out, and horsplage only those out of range. Zero or negative
// substrates or speeds are counted as left out but not out of range.
TEST(PointsVitesse, NonPositiveAndExtremePointsAreLeftOut) {
    const PointsRetenus r =
        pointsretenus({{0, 0.01}, {10, -0.02}, {20, 0}, {-5, 0.3}, {30, 0.4}, {40, 0.5}});
    EXPECT_EQ(r.ecartes, 4);
    EXPECT_EQ(r.horsplage, 0);
    EXPECT_EQ(r.points, (std::vector<PointVitesse>{{30, 0.4}, {40, 0.5}}));
    // Positive magnitudes beyond 1e-100 to 1e100, on either coordinate; the ends are kept.
    const PointsRetenus e = pointsretenus({{1e308, 4.9e-324},
                                           {1e-300, 0.5},
                                           {50, 1e101},
                                           {2.2e-308, 1},
                                           {1e-100, 1e100},
                                           {-1e308, 0.5},
                                           {50, 0.6}});
    // Five points are left out. Four are out of range: a speed of 4.9e-324, a substrate of 1e-300,
    // a speed of 1e101 and a substrate of 2.2e-308. (-1e308, 0.5) is counted as negative, not out
    // of range, although its magnitude is also too large.
    EXPECT_EQ(e.ecartes, 5);
    EXPECT_EQ(e.horsplage, 4);
    EXPECT_EQ(e.points, (std::vector<PointVitesse>{{1e-100, 1e100}, {50, 0.6}}));
}

// Each axis must cover its bounds with 3 to 6 steps, its last tick must be max, and everyday
// bounds need no power of ten. A zero-width range {0, 0} still gives the axis from 0 to 1.
TEST(Graduation, ReadableBoundsOnDecimalSteps) {
    struct Cas {
        double bas, haut;
        double min, max, pas;
        int decimales;
    };
    for (const Cas& c : std::initializer_list<Cas>{{0, 600, 0, 600, 200, 0},
                                                   {0, 1.39, 0, 1.4, 0.5 * 0.6, 1},
                                                   {0, 0.02, 0, 0.02, 0.005, 3},
                                                   {-0.0182, 0.02, -0.02, 0.02, 0.01, 2},
                                                   {0, 83.2, 0, 100, 20, 0},
                                                   {0, 0, 0, 1, 0.2, 1}}) {
        SCOPED_TRACE(c.haut);
        const Graduation g = graduation(c.bas, c.haut);
        EXPECT_LE(g.min, c.bas);
        EXPECT_GE(g.max, c.haut);
        // Steps are ticks minus one: 0 to 600 in steps of 200 has 4 ticks and 3 steps.
        const size_t pas = g.valeurs().size() - 1;
        EXPECT_GE(pas, 3u);
        EXPECT_LE(pas, 6u);
        EXPECT_DOUBLE_EQ(g.valeurs().back(), g.max);
        // The case marked by step 0.5 * 0.6 has only its bounds and step count checked. Its exact
        // min, max, step and decimals are not pinned.
        if (c.pas != 0.5 * 0.6) { // the exact step of these cases
            EXPECT_NEAR(g.min, c.min, 1e-12);
            EXPECT_NEAR(g.max, c.max, 1e-12);
            EXPECT_NEAR(g.pas, c.pas, 1e-12);
            EXPECT_EQ(g.decimales, c.decimales);
        }
        EXPECT_EQ(g.puissance, 0);
    }
}

// Whatever the bounds, an axis has finite readable ticks; beyond everyday magnitudes its labels
// leave a power of ten to the title.
TEST(Graduation, ExtremeBoundsGiveFiniteTicksAndShortLabels) {
    // Up to 8000 the labels stay plain. At 12000 the power 4 goes to the title and the labels read
    // 0 to 1,5. Subnormal, huge, infinite or NaN bounds, and -1e308 to 1e308, all give the axis
    // from 0 to 1 in steps of 0.2.
    const QLocale fr(QLocale::French);
    struct Cas {
        double bas, haut;
        int puissance;
        const char* etiquettes; // joined by blanks
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {0, 1.2e-98, -98, "0 0,5 1,0 1,5"},
             {-3e150, 0, 150, "-3 -2 -1 0"},
             {0, 0.0012, 0, "0 0,0005 0,0010 0,0015"},
             {0, 0.012, 0, "0 0,005 0,010 0,015"},
             {0, 8000, 0, "0 2000 4000 6000 8000"},
             {0, 12000, 4, "0 0,5 1,0 1,5"},
             {-2.2e-7, 3.1e-7, -7, "-4 -2 0 2 4"},
             {0, 4.9e-324, 0, "0 0,2 0,4 0,6 0,8 1,0"},
             {4.9e-324, 4.9e-324, 0, "0 0,2 0,4 0,6 0,8 1,0"},
             {0, 1e308, 0, "0 0,2 0,4 0,6 0,8 1,0"},
             {-1e308, 1e308, 0, "0 0,2 0,4 0,6 0,8 1,0"},
             {0, std::numeric_limits<double>::infinity(), 0, "0 0,2 0,4 0,6 0,8 1,0"},
             {std::numeric_limits<double>::quiet_NaN(), 1, 0, "0 0,2 0,4 0,6 0,8 1,0"},
         }) {
        SCOPED_TRACE(c.haut);
        const Graduation g = graduation(c.bas, c.haut);
        EXPECT_EQ(g.puissance, c.puissance);
        QStringList etiquettes;
        for (double v : g.valeurs()) {
            EXPECT_TRUE(std::isfinite(v));
            etiquettes << g.etiquette(v, fr);
            // No label may be longer than longueurmaxetiquette, whatever the bounds.
            EXPECT_LE(etiquettes.back().size(), longueurmaxetiquette);
        }
        EXPECT_EQ(etiquettes.join(' '), QString::fromUtf8(c.etiquettes));
        EXPECT_TRUE(std::isfinite(g.pas) && g.pas > 0);
        EXPECT_LT(g.min, g.max);
    }
    // facteur writes the axis's power of ten as a suffix with superscript digits. It is empty when
    // the power is 0.
    EXPECT_EQ(graduation(0, 1.2e-98).facteur(), QStringLiteral(" ×10⁻⁹⁸"));
    EXPECT_EQ(graduation(0, 600).facteur(), QString());
}

// The fixture has one sweep, read every 50 from 50 (12 points), analysed, and drawn with French
// number formats.
class TracesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const int k = test::balayagesubstrat(*p, {amylase, amidon, aucune, 0, 70, 37, 5, 0});
        a = analyse(pointsexperience(p->mesures, k, 50, 50));
        traces = donneestraces(a, QLocale(QLocale::French));
    }
    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    Analyse a;
    std::array<DonneesTrace, nbtraces> traces;
};

// The line's x intercept is -1/Km and its y intercept is 1/Vm, both from lineaires[0]. The axes
// must reach a negative x and a y of zero so that both intercepts are shown. The first point lies
// at 1/S = 1/50 = 0.02.
TEST_F(TracesTest, LineweaverBurkShowsBothInterceptsOfItsLine) {
    const DonneesTrace& lb = traces[size_t(TypeTrace::lineweaverburk)];
    ASSERT_TRUE(lb.droite);
    const double xintercept = -1 / a.lineaires[0].Km;
    const double yintercept = 1 / a.lineaires[0].Vm;
    EXPECT_LE(lb.x.min, xintercept);
    EXPECT_LT(lb.x.min, 0);
    EXPECT_LE(lb.y.min, 0);
    EXPECT_GE(lb.y.max, yintercept);
    EXPECT_NEAR(lb.droite->en(xintercept), 0, 1e-9);
    ASSERT_EQ(lb.points.size(), 12u);
    EXPECT_DOUBLE_EQ(lb.points[0].x(), 1.0 / 50);
    // The legend starts with the slope, in French decimals.
    EXPECT_TRUE(lb.legende.startsWith(QStringLiteral("pente 39,"))) << lb.legende.toStdString();
    // Every point inside the bounds, in every plot.
    for (const DonneesTrace& d : traces)
        for (const QPointF& pt : d.points) {
            EXPECT_GE(pt.x(), d.x.min);
            EXPECT_LE(pt.x(), d.x.max);
            EXPECT_GE(pt.y(), d.y.min);
            EXPECT_LE(pt.y(), d.y.max);
        }
}

// The fitted hyperbola is drawn from the origin to the end of the x axis. No Hill curve is drawn,
// because this sweep is not sigmoid.
TEST_F(TracesTest, MichaelisMentenShowsTheFittedCurve) {
    const DonneesTrace& mm = traces[0];
    ASSERT_FALSE(mm.courbe.empty());
    EXPECT_EQ(mm.courbe.front(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(mm.courbe.back().x(), mm.x.max);
    EXPECT_TRUE(mm.courbehill.empty()); // a hyperbola is no sigmoid
    // The legend writes the constants as the table of results does, to their errors' precision.
    const TextesAnalyse t = textesanalyse(a, 0, 0, QLocale(QLocale::French));
    ASSERT_EQ(t.michaelis.estimations.size(), 2u);
    // The legend must reuse the result table's texts for Km (estimation 0) and Vm (estimation 1),
    // so the two never differ in their digits.
    EXPECT_EQ(mm.legende,
              QStringLiteral("Km = %1 g/l ; Vm = %2 g/l/s")
                  .arg(t.michaelis.estimations[0].valeur, t.michaelis.estimations[1].valeur));
    EXPECT_TRUE(mm.legende.startsWith(QStringLiteral("Km = 55,0000 g/l")))
        << mm.legende.toStdString();
    EXPECT_EQ(mm.titre, QStringLiteral("Michaelis-Menten : v = f(S)"));
}

// What each plot shows on its axes, written out from the window's description: titles and
// units, in the layout's order.
TEST_F(TracesTest, TitlesAndUnitsOfTheFourPlots) {
    struct Cas {
        TypeTrace type;
        const char* titre;
        const char* titrex;
        const char* titrey;
    };
    // The order of cas is the order of the traces array: index t of one must match index t of the
    // other.
    const Cas cas[] = {
        {TypeTrace::michaelis, "Michaelis-Menten : v = f(S)", "S (g/l)", "v (g/l/s)"},
        {TypeTrace::lineweaverburk, "Lineweaver-Burk : 1/v = f(1/S)", "1/S (l/g)", "1/v (s·l/g)"},
        {TypeTrace::eadiehofstee, "Eadie-Hofstee : v = f(v/S)", "v/S (1/s)", "v (g/l/s)"},
        {TypeTrace::haneswoolf, "Hanes-Woolf : S/v = f(S)", "S (g/l)", "S/v (s)"},
    };
    for (size_t t = 0; t < std::size(cas); ++t) {
        SCOPED_TRACE(cas[t].titre);
        EXPECT_EQ(traces[t].type, cas[t].type);
        EXPECT_EQ(traces[t].titre, QString::fromUtf8(cas[t].titre));
        EXPECT_EQ(traces[t].titrex, QString::fromUtf8(cas[t].titrex));
        EXPECT_EQ(traces[t].titrey, QString::fromUtf8(cas[t].titrey));
    }
}

// The fitted curves drawn are the equations with the fitted constants, each of them used:
// v = Vm S / (Km + S) and v = Vm S^nH / (K0.5^nH + S^nH), written out here.
TEST_F(TracesTest, FittedCurvesAreTheirEquationsWithTheFittedConstants) {
    // Each curve needs at least 50 samples, from exactly S = 0 to the axis end. Each sample must
    // lie within a relative 1e-9 of the equation. The added 1e-15 lets the zero value at the
    // origin pass. An ASSERT failing here leaves only the lambda, so the test goes on with the
    // next curve.
    const auto verifie = [](const std::vector<QPointF>& courbe, double xmax, auto equation) {
        ASSERT_GE(courbe.size(), 50u);
        EXPECT_EQ(courbe.front().x(), 0);
        EXPECT_DOUBLE_EQ(courbe.back().x(), xmax);
        for (const QPointF& pt : courbe)
            ASSERT_NEAR(pt.y(), equation(pt.x()), 1e-9 * std::abs(equation(pt.x())) + 1e-15)
                << "at S = " << pt.x();
    };
    const AjustementMichaelis& mm = a.michaelis;
    ASSERT_EQ(mm.etat, EtatAjustement::reussi);
    const double Km = mm.Km.valeur, Vm = mm.Vm.valeur;
    verifie(traces[0].courbe, traces[0].x.max, [&](double s) { return Vm * s / (Km + s); });

    // A sigmoid sweep: its Hill curve, with a coefficient far from 1.
    auto q = std::make_unique<Programme>();
    // This second program has a sigmoid sweep, read every 25 from 25. Its Hill fit must find nH
    // above 2, far enough from 1 that a wrong exponent would show.
    const int k =
        test::balayagesubstrat(*q, {threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0});
    const Analyse b = analyse(pointsexperience(q->mesures, k, 25, 25));
    ASSERT_TRUE(b.sigmoide());
    const AjustementHill& h = b.hill;
    ASSERT_GT(h.nH.valeur, 2);
    // Only the Michaelis-Menten plot is kept. The C locale is used because only the curve
    // coordinates are checked, not its texts.
    const DonneesTrace d = donneestraces(b, QLocale::c())[0];
    const double V = h.Vm.valeur, K = h.K05.valeur, n = h.nH.valeur;
    verifie(d.courbehill, d.x.max,
            [&](double s) { return V * std::pow(s, n) / (std::pow(K, n) + std::pow(s, n)); });
    // And the hyperbola of the same points with its own constants.
    verifie(d.courbe, d.x.max,
            [&](double s) { return b.michaelis.Vm.valeur * s / (b.michaelis.Km.valeur + s); });
}

// A hovered point gives S and v to 4 significant digits. A transformed plot gives its own
// coordinates first, then the measured ones in parentheses: 1/50 = 0.02000 and 1/0.6614 = 1.512.
TEST_F(TracesTest, HoveredPointTexts) {
    const QLocale fr(QLocale::French);
    const PointVitesse pt{50, 0.6614};
    EXPECT_EQ(textepoint(TypeTrace::michaelis, pt, fr),
              QStringLiteral("S = 50,00 g/l ; v = 0,6614 g/l/s"));
    EXPECT_EQ(textepoint(TypeTrace::lineweaverburk, pt, QLocale::c()),
              QStringLiteral("1/S = 0.02000 ; 1/v = 1.512 (S = 50.00 g/l ; v = 0.6614 g/l/s)"));
    // The integer part is never cut: 12345.6 asked at 4 digits still reads 12346.
    EXPECT_EQ(textenombre(12345.6, 4, fr), QStringLiteral("12346"));
    EXPECT_EQ(textenombre(-0.0071973, 4, fr), QStringLiteral("-0,007197"));
    // Extreme points are written in powers of ten.
    EXPECT_EQ(textepoint(TypeTrace::haneswoolf, {1e90, 1e-90}, fr),
              QStringLiteral("S = 1,000·10⁹⁰ ; S/v = 1,000·10¹⁸⁰ (S = 1,000·10⁹⁰ g/l ; v = "
                             "1,000·10⁻⁹⁰ g/l/s)"));
}

// A point (0, -0.003) is added in front, which gives 13 points with 1 left out. The CSV is
// Windows-1252 with CR LF line ends, comma separators and decimal points.
TEST_F(TracesTest, CsvHasThePointsAndEveryFitWithADecimalPoint) {
    auto avececartes = a.points;
    avececartes.insert(avececartes.begin(), {0, -0.003});
    const Analyse b = analyse(avececartes);
    const QByteArray csv = csvanalyse(b, QStringLiteral("Exp. 1 : Amylase ( 5)"));
    const QStringList lignes =
        QStringDecoder("windows-1252").decode(csv).operator QString().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lignes[0],
              QStringLiteral("\"Analyse des vitesses initiales\",\"Exp. 1 : Amylase ( 5)\""));
    EXPECT_EQ(lignes[1], QStringLiteral("\"Points\",13,\"Écartés\",1"));
    // A point left out is marked "non" and keeps its four transformed fields empty.
    EXPECT_EQ(lignes[4], QStringLiteral("0,-0.003,\"non\",,,,")) << lignes[4].toStdString();
    const QByteArray v50 = champfloat(p->mesures.tabvaleur[50][0]);
    EXPECT_TRUE(lignes[5].startsWith(QStringLiteral("50,") + QString::fromLatin1(v50)))
        << lignes[5].toStdString();
    EXPECT_TRUE(lignes[5].contains(QStringLiteral(",\"oui\",0.02,")));
    const QString texte = lignes.join('\n');
    EXPECT_TRUE(
        texte.contains(QStringLiteral("\"Michaelis-Menten (non linéaire)\",\"Km (g/l)\",55")));
    // Only the leading digit of each linear method's Km is checked.
    for (const char* nom : {"Lineweaver-Burk", "Eadie-Hofstee", "Hanes-Woolf"})
        EXPECT_TRUE(
            texte.contains(QStringLiteral("\"%1\",\"Km (g/l)\",5").arg(QString::fromUtf8(nom))))
            << nom;
    EXPECT_TRUE(texte.contains(QStringLiteral("\"Hill (non linéaire)\",\"nH\",1")));
    // No semicolon anywhere, so no field was written with a decimal comma.
    EXPECT_FALSE(texte.contains(QLatin1Char(';')));

    // When every speed is zero, the file carries the message that no speed is positive in place of
    // fits.
    const QByteArray vide =
        csvanalyse(analyse({{10, 0}, {20, 0}}), QStringLiteral("Points saisis"));
    EXPECT_TRUE(QStringDecoder("windows-1252")
                    .decode(vide)
                    .
                    operator QString()
                    .contains(QStringLiteral("Aucune vitesse n'est positive")));
}

// The CSV keeps its numbers whole: an open side of an interval says so, and values a float
// cannot hold keep their magnitude and digits.
TEST(CsvAnalyse, OpenSidesAndNumbersBeyondAFloat) {
    // With S near 1e-91 and v near 1e60, the transformed values fall far outside a float's range.
    // For the first point, 1/S = 1E+91, 1/v = 5E-61, v/S = 2E+151 and S/v = 5E-152. The CSV writes
    // them in E notation.
    Analyse a = analyse({{1e-91, 2e60}, {2e-91, 3e60}, {4e-91, 3.9e60}, {8e-91, 4.3e60}});
    ASSERT_EQ(a.michaelis.etat, EtatAjustement::reussi);
    // Marking the upper side of Vm open must end its row with "ouvert" in place of a number.
    a.michaelis.Vm.hautouvert = true;
    const QString csv =
        QStringDecoder("windows-1252").decode(csvanalyse(a, QStringLiteral("Points saisis")));
    EXPECT_TRUE(
        csv.contains(QStringLiteral("\r\n1E-91,2E+60,\"oui\",1E+91,5E-61,2E+151,5E-152\r\n")))
        << csv.toStdString();
    // The Km row has 6 fields: fit, parameter, value, error, low and high. It must give back the
    // fitted value and the lower bound to a relative 1e-12. Ratios are compared because the values
    // are so large or small.
    const QStringList km =
        csv.split(QStringLiteral("\r\n")).filter(QStringLiteral("\"Km (g/l)\"")).first().split(',');
    ASSERT_EQ(km.size(), 6);
    EXPECT_NEAR(km[2].toDouble() / a.michaelis.Km.valeur, 1, 1e-12);
    EXPECT_NEAR(km[4].toDouble() / a.michaelis.Km.bas, 1, 1e-12);
    EXPECT_TRUE(csv.contains(
        QStringLiteral(",\"ouvert\"\r\n\"Michaelis-Menten (non linéaire)\",\"Écart-type")))
        << csv.toStdString();
    EXPECT_FALSE(csv.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

// The analysis CSV's headings, blank separating lines and separators, byte for byte in
// Windows-1252 with CR LF line ends.
TEST_F(TracesTest, CsvHeadingsAndSeparatorsByteForByte) {
    const QByteArray csv = csvanalyse(a, QStringLiteral("Exp. 1"));
    const QList<QByteArray> lignes = csv.split('\n');
    ASSERT_GT(lignes.size(), 20);
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
        ASSERT_TRUE(lignes[i].endsWith('\r')) << "line " << i << " ends without CR LF";
    EXPECT_EQ(lignes[2], QByteArray("\r"));
    EXPECT_EQ(lignes[3],
              QByteArray("\"Substrat (g/l)\",\"Vitesse (g/l/s)\",\"Retenu\",\"1/S (l/g)\","
                         "\"1/v (s.l/g)\",\"v/S (1/s)\",\"S/v (s)\"\r"));
    const qsizetype blanc = 4 + qsizetype(a.points.size());
    EXPECT_EQ(lignes[blanc], QByteArray("\r"));
    EXPECT_EQ(lignes[blanc + 1],
              QByteArray("\"Ajustement\",\"Param\xe8tre\",\"Valeur\",\"Erreur type\","
                         "\"IC 95 % bas\",\"IC 95 % haut\"\r"));
    EXPECT_TRUE(lignes[blanc + 2].startsWith("\"Michaelis-Menten (non lin\xe9"
                                             "aire)\",\"Km (g/l)\",55,"))
        << lignes[blanc + 2].toStdString();
}

TEST(TextesResultats, ValuesToThePrecisionOfTheirError) {
    const QLocale fr(QLocale::French);
    struct Cas {
        Estimation e;
        const char *valeur, *erreur, *intervalle;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {{55.0213, 0.3114, 54.327, 55.715}, "55,02", "0,31", "54,33 à 55,72"},
             {{1362.4, 957.2, -802.1, 3526.9}, "1362", "960", "-802 à 3527"},
             {{55, 6.2e-6, 54.99999, 55.00001}, "55,0000", "6,2·10⁻⁶", "55,0000 à 55,0000"},
             {{3.5248, 0.0111, 3.5, 3.55}, "3,525", "0,011", "3,500 à 3,550"},
             {{1.5e-9, 2.1e-11, 1.46e-9, 1.543e-9},
              "1,500·10⁻⁹",
              "2,1·10⁻¹¹",
              "1,460·10⁻⁹ à 1,543·10⁻⁹"},
             // Sides the profile left open.
             {{120, 80, 45.3, 1.2e5, false, true}, "120", "80", "≥ 45 (ouvert)"},
             {{0.3, 0.2, 1e-6, 0.9, true, false}, "0,30", "0,20", "≤ 0,90 (ouvert)"},
             {{0.3, 0.2, 1e-6, 1e5, true, true}, "0,30", "0,20", "ouvert des deux côtés"},
         }) {
        SCOPED_TRACE(c.valeur);
        const TextesEstimation t = textesestimation(c.e, fr);
        EXPECT_EQ(t.valeur, QString::fromUtf8(c.valeur));
        EXPECT_EQ(t.erreur, QString::fromUtf8(c.erreur));
        EXPECT_EQ(t.intervalle, QString::fromUtf8(c.intervalle));
    }
    // Two points are kept. The zero point and the negative speed are both left out as zero or
    // negative.
    Analyse a = analyse({{10, 0.2}, {20, 0.3}, {0, 0}, {5, -0.1}});
    EXPECT_EQ(
        texteretenus(a),
        QStringLiteral("2 points retenus. 2 points écartés : substrat ou vitesse nul ou négatif."));
    // The Lineweaver-Burk line through (1/10, 5) and (1/20, 10/3): Km 20, Vm 0.6.
    EXPECT_EQ(textelineaire(a.lineaires[0], true, fr), QStringLiteral("20,00"));
    EXPECT_EQ(textelineaire(a.lineaires[0], false, fr), QStringLiteral("0,6000"));
    // A single point gives no line, so its Km reads "—".
    EXPECT_EQ(textelineaire(analyse({{10, 0.2}}).lineaires[0], true, fr), QStringLiteral("—"));
}

// texteretenus also takes the count of table rows and of pasted rows that were not two numbers.
// Nouns and verbs follow the counts, as in singular for 1. Reasons are split by kind only when
// both kinds are present. The whole text must fit longueurmaxretenus.
TEST(TextesResultats, LeftOutPointsAndLinesGiveTheirReasons) {
    struct Cas {
        std::vector<PointVitesse> points;
        int lignes, collage;
        const char* texte;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {{{10, 0.2}}, 0, 0, "1 point retenu."},
             {{{1e308, 4.9e-324}, {10, 0.2}, {20, 0.3}},
              0,
              0,
              "2 points retenus. 1 point écarté : valeur hors de 10⁻¹⁰⁰ à 10¹⁰⁰."},
             {{{1e-300, 1}, {1, 1e300}},
              0,
              0,
              "Aucun point retenu. 2 points écartés : valeur hors de 10⁻¹⁰⁰ à 10¹⁰⁰."},
             {{{1e-300, 1}, {0, 1}, {-1, 2}, {5, 1}},
              1,
              2,
              "1 point retenu. 3 points écartés : 2 nuls ou négatifs, 1 hors de 10⁻¹⁰⁰ à 10¹⁰⁰. 1 "
              "ligne du tableau n'est pas deux nombres : ignorée. 2 lignes collées n'étaient pas "
              "deux nombres."},
             {{{1e-300, 1}, {1e300, 1}, {0, 1}},
              3,
              1,
              "Aucun point retenu. 3 points écartés : 1 nul ou négatif, 2 hors de 10⁻¹⁰⁰ à 10¹⁰⁰. "
              "3 lignes du tableau ne sont pas deux nombres : ignorées. 1 ligne collée n'était "
              "pas deux nombres."},
         }) {
        SCOPED_TRACE(c.texte);
        const QString t = texteretenus(analyse(c.points), c.lignes, c.collage);
        EXPECT_EQ(t, QString::fromUtf8(c.texte));
        EXPECT_LE(t.size(), longueurmaxretenus);
    }
}

// Every number of the analysis: bounded significant digits, plain for everyday magnitudes and
// in powers of ten beyond, in the locale's format, never longer than its stated limit.
TEST(NombresLisibles, BoundedDigitsAndPowersOfTen) {
    const QLocale fr(QLocale::French);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        double valeur;
        int chiffres;
        const char* texte;
    };
    // Plain form is kept from about 1e-4 to below 1e6: 0.000333 is plain and 0.0000333 is not. The
    // limit applies after rounding, so 999999.7 at 6 digits rounds to 10⁶ and takes a power.
    // Digits are held between 1 and 6: 9 gives 0,100000 and 0 gives 0,1. Zero and minus zero read
    // 0, and NaN and infinity read "—".
    for (const Cas& c : std::initializer_list<Cas>{
             {1.5e-9, 2, "1,5·10⁻⁹"},
             {-1.5e-9, 2, "-1,5·10⁻⁹"},
             {1e-300, 6, "1,00000·10⁻³⁰⁰"},
             {4.9e-324, 2, "4,9·10⁻³²⁴"},
             {1e308, 3, "1,00·10³⁰⁸"},
             {-1.7976931348623157e308, 6, "-1,79769·10³⁰⁸"},
             {3.33e-19, 3, "3,33·10⁻¹⁹"},
             {0.000333, 3, "0,000333"},
             {0.0000333, 3, "3,33·10⁻⁵"},
             {55.0213, 4, "55,02"},
             {55, 4, "55,00"},
             {12345.6, 4, "12346"},
             {123456.7, 6, "123457"},
             {999999.7, 6, "1,00000·10⁶"},
             {1234567, 2, "1,2·10⁶"},
             {0.99996, 4, "1,000"},
             {-0.0071973, 4, "-0,007197"},
             {0.1, 9, "0,100000"},
             {0.1, 0, "0,1"},
             {0, 3, "0"},
             {-0.0, 3, "0"},
             {nan, 3, "—"},
             {std::numeric_limits<double>::infinity(), 3, "—"},
         }) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(textenombre(c.valeur, c.chiffres, fr), QString::fromUtf8(c.texte));
    }
    EXPECT_EQ(textenombre(0.5, 2, QLocale::c()), QStringLiteral("0.50"));
    EXPECT_EQ(textenombre(2.5e-7, 2, QLocale::c()), QStringLiteral("2.5·10⁻⁷"));
    // texteerreur keeps 2 significant digits after rounding: 0.0996 becomes 0,10.
    EXPECT_EQ(texteerreur(957.2, fr), QStringLiteral("960"));
    EXPECT_EQ(texteerreur(6.2e-6, fr), QStringLiteral("6,2·10⁻⁶"));
    EXPECT_EQ(texteerreur(0.0996, fr), QStringLiteral("0,10"));
    // The form of a reference: an axis's labels share its form.
    EXPECT_EQ(textenombre(2e-5, 1, fr, 1.2e-4), QStringLiteral("0,00002"));
    EXPECT_EQ(textenombre(0.5, 1, fr, 1e-9), QStringLiteral("5·10⁻¹"));
    // Exponents from -330 to 310 cover subnormals, zeros from underflow and overflow to infinity.
    // Mantissas near 9.999995 test rounding that carries into the next power. No text may exceed
    // longueurmaxnombre or spell inf or nan.
    for (int e = -330; e <= 310; ++e)
        for (double m : {-9.999995, -1.0, 1.0, 5.55555, 9.999995}) {
            const double v = m * std::pow(10.0, e);
            for (int chiffres : {1, 2, 4, 6}) {
                const QString t = textenombre(v, chiffres, fr);
                EXPECT_LE(t.size(), longueurmaxnombre) << v;
                EXPECT_FALSE(t.contains(QStringLiteral("inf")) ||
                             t.contains(QStringLiteral("nan")));
            }
        }
}

// The digit count makes the value end at the error's second significant digit. 55.0213 with error
// 0.3114 needs 4, for 55,02. An error of 0 gives the cap of 6, and an error far above the value
// gives the floor of 1.
TEST(NombresLisibles, DigitsFollowTheStandardError) {
    struct Cas {
        double valeur, erreur;
        int chiffres;
    };
    for (const Cas& c : std::initializer_list<Cas>{{55.0213, 0.3114, 4},
                                                   {1362.4, 957.2, 3},
                                                   {55, 6.2e-6, 6},
                                                   {1.5e-9, 2.1e-11, 4},
                                                   {0.5, 0.0996, 2},
                                                   {0.5, 0, 6},
                                                   {0.05, 3, 1}}) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(chiffresselonerreur(c.valeur, c.erreur), c.chiffres);
    }
}

// A number pasted into the table is written back into its cell in a form that reads back to the
// same number, however large, small or long.
TEST(NombresLisibles, CellTextsReadBackExactly) {
    // textesaisie must write text that lisnombre reads back to the identical double, in French and
    // C formats alike. The extremes included are 1e308, the largest double, the smallest normal
    // and the smallest subnormal. No text may be longer than 24 characters.
    for (const QLocale& locale : {QLocale(QLocale::French), QLocale::c()})
        for (double v : {0.333, 50.0, 1.0 / 3, -0.004, 1e308, 4.9e-324, 2.2250738585072014e-308,
                         1.7976931348623157e308, 123456789012345.0, 1e-100}) {
            SCOPED_TRACE(v);
            const QString t = textesaisie(v, locale);
            EXPECT_EQ(lisnombre(t), v) << t.toStdString();
            EXPECT_LE(t.size(), 24);
        }
    // Short values keep their plain form in the locale's decimal mark, 50 has no decimals, and
    // 1e308 is written with an exponent.
    EXPECT_EQ(textesaisie(0.333, QLocale(QLocale::French)), QStringLiteral("0,333"));
    EXPECT_EQ(textesaisie(50, QLocale(QLocale::French)), QStringLiteral("50"));
    EXPECT_EQ(textesaisie(1e308, QLocale(QLocale::French)), QStringLiteral("1e+308"));
}

} // namespace
} // namespace orvane
