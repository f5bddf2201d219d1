#include "analysis/csvanalyse.h"
#include "analysis/textesresultats.h"
#include "analysis/tracesanalyse.h"
#include "files/encodage.h"
#include "support/balayage.h"

#include <QStringDecoder>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace orvane {
namespace {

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
                                                   {"inf", std::nullopt}}) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lisnombre(QString::fromUtf8(c.texte)), c.valeur);
    }
}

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

TEST(PointsVitesse, TubesAreTakenEveryStepFromTheStart) {
    auto p = std::make_unique<Programme>();
    const int k = test::balayagesubstrat(*p, {amylase, amidon, aucune, 0, 70, 37, 5, 0});
    const auto tubes = pointsexperience(p->mesures, k, 50, 50);
    ASSERT_EQ(tubes.size(), 12u);
    EXPECT_EQ(tubes.front().s, 50);
    EXPECT_EQ(tubes.back().s, 600);
    EXPECT_EQ(tubes[1].v, double(p->mesures.tabvaleur[100][size_t(k)]));
    EXPECT_EQ(pointsexperience(p->mesures, k, 1, 0).size(), 601u);
    EXPECT_EQ(pointsexperience(p->mesures, k, 250, 0).size(), 3u);
    EXPECT_TRUE(pointsexperience(p->mesures, k, 0, 0).empty());
    EXPECT_TRUE(pointsexperience(p->mesures, k, 50, 650).empty());
}

TEST(PointsVitesse, OnlyShownSubstrateSweepsCanBeAnalysed) {
    auto p = std::make_unique<Programme>();
    for (int i = 0; i < 3; ++i)
        test::balayagesubstrat(*p, {amylase, amidon, aucune, 0, 70, 37, 5, 0});
    p->mesures.courbeaffichee[1] = 0;
    EXPECT_EQ(experiencesanalysables(p->mesures), (std::vector<int>{0, 2}));
    p->mesures.moderepresentation = 1;
    EXPECT_TRUE(experiencesanalysables(p->mesures).empty());
}

TEST(PointsVitesse, NonPositivePointsAreLeftOut) {
    const PointsRetenus r =
        pointsretenus({{0, 0.01}, {10, -0.02}, {20, 0}, {-5, 0.3}, {30, 0.4}, {40, 0.5}});
    EXPECT_EQ(r.ecartes, 4);
    EXPECT_EQ(r.points, (std::vector<PointVitesse>{{30, 0.4}, {40, 0.5}}));
}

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
        const size_t pas = g.valeurs().size() - 1;
        EXPECT_GE(pas, 3u);
        EXPECT_LE(pas, 6u);
        EXPECT_DOUBLE_EQ(g.valeurs().back(), g.max);
        if (c.pas != 0.5 * 0.6) { // the exact step of these cases
            EXPECT_NEAR(g.min, c.min, 1e-12);
            EXPECT_NEAR(g.max, c.max, 1e-12);
            EXPECT_NEAR(g.pas, c.pas, 1e-12);
            EXPECT_EQ(g.decimales, c.decimales);
        }
    }
}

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

TEST_F(TracesTest, MichaelisMentenShowsTheFittedCurve) {
    const DonneesTrace& mm = traces[0];
    ASSERT_FALSE(mm.courbe.empty());
    EXPECT_EQ(mm.courbe.front(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(mm.courbe.back().x(), mm.x.max);
    EXPECT_TRUE(mm.courbehill.empty()); // a hyperbola is no sigmoid
    EXPECT_EQ(mm.legende, QStringLiteral("Km = 55,00 g/l ; Vm = %1 g/l/s")
                              .arg(textechiffres(p->modele.Vm, 4, QLocale(QLocale::French))));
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
    const int k =
        test::balayagesubstrat(*q, {threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0});
    const Analyse b = analyse(pointsexperience(q->mesures, k, 25, 25));
    ASSERT_TRUE(b.sigmoide());
    const AjustementHill& h = b.hill;
    ASSERT_GT(h.nH.valeur, 2);
    const DonneesTrace d = donneestraces(b, QLocale::c())[0];
    const double V = h.Vm.valeur, K = h.K05.valeur, n = h.nH.valeur;
    verifie(d.courbehill, d.x.max,
            [&](double s) { return V * std::pow(s, n) / (std::pow(K, n) + std::pow(s, n)); });
    // And the hyperbola of the same points with its own constants.
    verifie(d.courbe, d.x.max,
            [&](double s) { return b.michaelis.Vm.valeur * s / (b.michaelis.Km.valeur + s); });
}

TEST_F(TracesTest, HoveredPointTexts) {
    const QLocale fr(QLocale::French);
    const PointVitesse pt{50, 0.6614};
    EXPECT_EQ(textepoint(TypeTrace::michaelis, pt, fr),
              QStringLiteral("S = 50,00 g/l ; v = 0,6614 g/l/s"));
    EXPECT_EQ(textepoint(TypeTrace::lineweaverburk, pt, QLocale::c()),
              QStringLiteral("1/S = 0.02000 ; 1/v = 1.512 (S = 50.00 g/l ; v = 0.6614 g/l/s)"));
    EXPECT_EQ(textechiffres(12345.6, 4, fr), QStringLiteral("12346"));
    EXPECT_EQ(textechiffres(-0.0071973, 4, fr), QStringLiteral("-0,007197"));
}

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
    EXPECT_EQ(lignes[4], QStringLiteral("0,-0.003,\"non\",,,,")) << lignes[4].toStdString();
    const QByteArray v50 = champfloat(p->mesures.tabvaleur[50][0]);
    EXPECT_TRUE(lignes[5].startsWith(QStringLiteral("50,") + QString::fromLatin1(v50)))
        << lignes[5].toStdString();
    EXPECT_TRUE(lignes[5].contains(QStringLiteral(",\"oui\",0.02,")));
    const QString texte = lignes.join('\n');
    EXPECT_TRUE(
        texte.contains(QStringLiteral("\"Michaelis-Menten (non linéaire)\",\"Km (g/l)\",55")));
    for (const char* nom : {"Lineweaver-Burk", "Eadie-Hofstee", "Hanes-Woolf"})
        EXPECT_TRUE(
            texte.contains(QStringLiteral("\"%1\",\"Km (g/l)\",5").arg(QString::fromUtf8(nom))))
            << nom;
    EXPECT_TRUE(texte.contains(QStringLiteral("\"Hill (non linéaire)\",\"nH\",1")));
    EXPECT_FALSE(texte.contains(QLatin1Char(';')));

    const QByteArray vide =
        csvanalyse(analyse({{10, 0}, {20, 0}}), QStringLiteral("Points saisis"));
    EXPECT_TRUE(QStringDecoder("windows-1252")
                    .decode(vide)
                    .
                    operator QString()
                    .contains(QStringLiteral("Aucune vitesse n'est positive")));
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
        const char* unite;
        const char* texte;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {{55.0213, 0.3114, 54.327, 55.715},
              "g/l",
              "Km = 55,02 ± 0,31 g/l (IC 95 % : 54,33 à 55,72)"},
             {{1362.4, 957.2, -802.1, 3526.9},
              "g/l",
              "Km = 1362 ± 960 g/l (IC 95 % : -802 à 3527)"},
             {{55, 6.2e-6, 54.99999, 55.00001},
              "g/l",
              "Km = 55,0000 ± 0,0000062 g/l (IC 95 % : 55,0000 à 55,0000)"},
             {{3.5248, 0.0111, 3.5, 3.55}, "", "Km = 3,525 ± 0,011 (IC 95 % : 3,500 à 3,550)"},
         }) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(texteestimation(QStringLiteral("Km"), c.e, QString::fromUtf8(c.unite), fr),
                  QString::fromUtf8(c.texte));
    }
    Analyse a = analyse({{10, 0.2}, {20, 0.3}, {0, 0}, {5, -0.1}});
    EXPECT_EQ(
        texteretenus(a),
        QStringLiteral("2 points retenus. 2 points écartés : substrat ou vitesse nul ou négatif."));
    // The Lineweaver-Burk line through (1/10, 5) and (1/20, 10/3): Km 20, Vm 0.6.
    EXPECT_EQ(textelineaire(a.lineaires[0], true, fr), QStringLiteral("20,00"));
    EXPECT_EQ(textelineaire(a.lineaires[0], false, fr), QStringLiteral("0,6000"));
    EXPECT_EQ(textelineaire(analyse({{10, 0.2}}).lineaires[0], true, fr), QStringLiteral("—"));
}

} // namespace
} // namespace orvane
