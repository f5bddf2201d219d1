// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"
#include "analysis/pic.h"
#include "model/profiltemperature.h"
#include "model/tablesph.h"
#include "support/balayage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// A split Gaussian, with a level top between debut and fin, written out here.
std::vector<PointBalayage> pic(double h, double debut, double fin, double sg, double sd, double de,
                               double a, double pas) {
    std::vector<PointBalayage> p;
    // A fixed pattern of small errors, so that the fit has a residual to judge by.
    const double erreurs[] = {0.004, -0.003, 0.002, -0.004, 0.003, -0.002, 0.001};
    int i = 0;
    for (double x = de; x <= a + 1e-9; x += pas, ++i) {
        double v = h;
        if (x < debut)
            v = h * std::exp(-(x - debut) * (x - debut) / (2 * sg * sg));
        else if (x > fin)
            v = h * std::exp(-(x - fin) * (x - fin) / (2 * sd * sd));
        p.push_back({x, v + erreurs[i % 7] * h});
    }
    return p;
}

TEST(Pic, FindsTheTopOfLopsidedPeaksAndTheirPlateaus) {
    struct Cas {
        const char* nom;
        double debut, fin, sg, sd;
    };
    const std::vector<Cas> cas{
        {"symmetric", 40, 40, 6, 6},
        {"long rise, steep fall", 42.3, 42.3, 12, 4},
        {"steep rise, long fall", 37.6, 37.6, 3, 10},
        {"a plateau", 38, 47, 6, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto points = pic(0.9, c.debut, c.fin, c.sg, c.sd, 0, 90, 1);
        const AjustementPic a = ajustepic(points, 0.5, 2);
        ASSERT_EQ(a.etat, EtatAjustement::reussi);
        EXPECT_EQ(a.plateau(), c.fin > c.debut);
        EXPECT_NEAR(a.pic.debut, c.debut, 0.2);
        EXPECT_NEAR(a.pic.fin, c.fin, 0.2);
        EXPECT_NEAR(a.pic.largeurgauche, c.sg, 0.3);
        EXPECT_NEAR(a.pic.largeurdroite, c.sd, 0.3);
        EXPECT_NEAR(a.hauteur.valeur, 0.9, 0.01);
        EXPECT_NEAR(a.pic.hauteur, a.hauteur.valeur, 1e-12);
        EXPECT_LE(a.debut.bas, c.debut);
        EXPECT_GE(a.debut.haut, c.debut);
        if (a.plateau()) {
            EXPECT_LE(a.fin->bas, c.fin);
            EXPECT_GE(a.fin->haut, c.fin);
        }
        // The run of points the fit took: those at or above half the top (the small errors move
        // that threshold a little), up to the last before each crossing.
        const double gauche = points[size_t(a.premier)].x, droite = points[size_t(a.dernier)].x;
        const double demi = std::sqrt(2 * std::log(2.0));
        EXPECT_GE(gauche, c.debut - c.sg * demi - 0.2);
        EXPECT_LT(gauche, c.debut - c.sg * demi + 1.2);
        EXPECT_LE(droite, c.fin + c.sd * demi + 0.2);
        EXPECT_GT(droite, c.fin + c.sd * demi - 1.2);
        // The curve crosses half its height where the fitted widths say.
        EXPECT_NEAR(a.pic.en(a.pic.croisementgauche(0.5)), a.pic.hauteur / 2, 1e-9);
        EXPECT_NEAR(a.pic.en(a.pic.croisementdroite(0.5)), a.pic.hauteur / 2, 1e-9);
    }
}

TEST(Pic, NoPeakWhereThePointsShowNone) {
    struct Cas {
        const char* nom;
        std::vector<PointBalayage> points;
        EtatAjustement etat;
    };
    std::vector<PointBalayage> montee, nulles;
    for (int x = 0; x <= 20; ++x) {
        montee.push_back({double(x), 0.05 * x + (x % 2 ? 0.003 : -0.003)});
        nulles.push_back({double(x), x % 2 ? -0.01 : 0.0});
    }
    const std::vector<Cas> cas{
        {"no point", {}, EtatAjustement::troppeudepoints},
        {"no positive velocity", nulles, EtatAjustement::vitessesnulles},
        {"too narrow a top",
         {{0, 0.1}, {1, 0.9}, {2, 1}, {3, 0.8}, {4, 0.1}},
         EtatAjustement::troppeudepoints},
        // The largest velocity on the last point: the top lies beyond the sweep.
        {"a rise only", montee, EtatAjustement::nondetermine},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ajustepic(c.points, 0.5, 2).etat, c.etat);
    }
}

// The model's own profiles, swept without noise as the program sweeps them.
std::vector<PointBalayage> balayage(ModeRepresentation mode, const EntreesModele& e) {
    auto p = std::make_unique<Programme>();
    const int k = test::balayage(*p, mode, e);
    return pointsbalayage(p->mesures, mode, k);
}

TEST(AnalyseTemperature, OptimumAndActivationEnergyOfTheModelsProfiles) {
    struct Cas {
        const char* nom;
        EntreesModele entrees;
        ProfilTemperature profil;
        double optimum;
    };
    const std::vector<Cas> cas{
        {"Amylase", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, ProfilTemperature::B, 42},
        {"Pepsine", {pepsine, gelatine, aucune, 0, 25, 37, 5, 0}, ProfilTemperature::C, 40},
        {"Trypsine", {trypsine, gelatine, aucune, 0, 85, 37, 5, 0}, ProfilTemperature::A, 42},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const AnalyseTemperature a =
            analysetemperature(balayage(ModeRepresentation::vitessetemperature, c.entrees));
        ASSERT_EQ(a.pic.etat, EtatAjustement::reussi);
        EXPECT_NEAR(a.pic.pic.debut, c.optimum, 1);
        EXPECT_LE(a.pic.debut.bas, c.optimum + 1);
        ASSERT_TRUE(a.arrhenius.valide());
        EXPECT_TRUE(a.arrhenius.determinee());
        // The rising limb: below the top, from about a fifth to four fifths of its height.
        EXPECT_LT(a.arrhenius.thaut, a.pic.pic.debut);
        for (int i : a.arrhenius.utilises) {
            const PointBalayage& p = a.points[size_t(i)];
            EXPECT_GE(p.v, 0.9 * fractionbasarrhenius * a.pic.pic.hauteur);
            EXPECT_LE(p.v, 1.1 * fractionhautarrhenius * a.pic.pic.hauteur);
        }
        // Ea is -R times the slope of ln f(T) against 1/T over the same degrees, each degree
        // weighing f(T)^2 as a velocity with a constant error does, whatever the constant
        // factor of the velocity. The profile bends away from a straight line (its local
        // slope changes by a sixth over the range), so unweighted it would be steeper.
        double w = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        int n = 0;
        for (int t = int(a.arrhenius.tbas); t <= int(a.arrhenius.thaut); ++t, ++n) {
            const double f = facteurtemperature(c.profil, t);
            const double x = 1 / (t + 273.15), y = std::log(f);
            w += f * f, sx += f * f * x, sy += f * f * y, sxx += f * f * x * x,
                sxy += f * f * x * y;
        }
        EXPECT_EQ(n, int(a.arrhenius.utilises.size()));
        const double ea = -(w * sxy - sx * sy) / (w * sxx - sx * sx) * 8.314462618 / 1000;
        EXPECT_NEAR(a.arrhenius.Ea.valeur, ea, 1e-3 * ea);
        // Without noise the interval is narrow: the bend of the profile is not scatter.
        EXPECT_LT(a.arrhenius.Ea.erreurtype, 2.5e-3 * a.arrhenius.Ea.valeur);
        EXPECT_LT(a.arrhenius.Ea.bas, a.arrhenius.Ea.valeur);
        EXPECT_GT(a.arrhenius.Ea.haut, a.arrhenius.Ea.valeur);
        EXPECT_LT(a.arrhenius.Q10.bas, a.arrhenius.Q10.valeur);
        EXPECT_GT(a.arrhenius.Q10.haut, a.arrhenius.Q10.valeur);
    }
}

// Velocities that follow Arrhenius' law exactly: the line gives back Ea, and Q10 is the ratio
// of the velocities ten degrees apart.
TEST(AnalyseTemperature, ArrheniusLawOverTheRangeAsked) {
    const double ea = 50; // kJ/mol
    const auto v = [&](double t) {
        return 1e8 * std::exp(-ea * 1000 / (8.314462618 * (t + 273.15)));
    };
    std::vector<PointBalayage> points;
    for (int t = 0; t <= 40; ++t)
        points.push_back({double(t), v(t)});
    const Arrhenius a = ajustearrhenius(points, {10, 30});
    ASSERT_TRUE(a.valide());
    EXPECT_EQ(a.tbas, 10);
    EXPECT_EQ(a.thaut, 30);
    EXPECT_EQ(a.utilises.size(), 21u);
    EXPECT_NEAR(a.Ea.valeur, ea, 1e-6);
    EXPECT_NEAR(a.Q10.valeur, std::pow(v(30) / v(10), 10.0 / 20), 1e-9);
    EXPECT_NEAR(a.droite.r2, 1, 1e-12);
    EXPECT_FALSE(ajustearrhenius(points, {50, 60}).valide());
}

// Velocities the noise made zero or negative are measures like the others: the curve is
// fitted to them, though they have no logarithm to plot. Left out, they would leave the
// lowest temperatures only the velocities the noise raised, and flatten the line.
TEST(AnalyseTemperature, ArrheniusLineTakesTheVelocitiesTheNoiseMadeNegative) {
    const double ea = 50; // kJ/mol
    std::vector<PointBalayage> points;
    for (int t = 0; t <= 40; ++t)
        points.push_back({double(t), 1e8 * std::exp(-ea * 1000 / (8.314462618 * (t + 273.15))) +
                                         (t % 2 ? 0.06 : -0.06)});
    const Arrhenius a = ajustearrhenius(points, {0, 40});
    ASSERT_TRUE(a.determinee());
    ASSERT_FALSE(a.nonpositifs.empty());
    for (int i : a.nonpositifs)
        EXPECT_LE(points[size_t(i)].v, 0);
    EXPECT_EQ(a.utilises.size() + a.nonpositifs.size(), points.size());
    EXPECT_NEAR(a.Ea.valeur, ea, 1.5);
    EXPECT_LT(a.Ea.bas, ea);
    EXPECT_GT(a.Ea.haut, ea);

    std::vector<PointBalayage> positifs;
    for (const PointBalayage& p : points)
        if (p.v > 0)
            positifs.push_back(p);
    EXPECT_LT(ajustearrhenius(positifs, {0, 40}).Ea.valeur, ea - 3);
}

// The same absolute error on every velocity, as the simulator's noise: in ln v it is large
// where v is small. Unweighted, the smallest velocities, lowered on average by the logarithm,
// would steepen the line by a tenth.
TEST(AnalyseTemperature, ArrheniusLineWeighsEachPointByItsVelocity) {
    const double ea = 50; // kJ/mol
    std::vector<PointBalayage> points;
    for (int t = 0; t <= 40; ++t)
        points.push_back({double(t), 1e8 * std::exp(-ea * 1000 / (8.314462618 * (t + 273.15))) +
                                         (t % 2 ? 0.02 : -0.02)});
    const Arrhenius a = ajustearrhenius(points, {0, 40});
    ASSERT_TRUE(a.determinee());
    EXPECT_NEAR(a.Ea.valeur, ea, 1.5);
    EXPECT_LT(a.Ea.bas, ea);
    EXPECT_GT(a.Ea.haut, ea);
}

// A point enters the default range by its neighbours' velocities, not its own: lowered out
// of the band by its own error, the first point of the range stays in it.
TEST(AnalyseTemperature, DefaultArrheniusRangeJudgesEachPointByItsNeighbours) {
    const auto points = triesselonx(balayage(ModeRepresentation::vitessetemperature,
                                             {amylase, amidon, aucune, 0, 70, 37, 5, 0}));
    const AnalyseTemperature a = analysetemperature(points);
    ASSERT_TRUE(a.arrhenius.valide());
    auto bruite = points;
    bruite[size_t(a.arrhenius.utilises.front())].v = 0.1 * a.pic.pic.hauteur;
    const AnalyseTemperature b = analysetemperature(bruite);
    ASSERT_TRUE(b.arrhenius.valide());
    EXPECT_EQ(b.arrhenius.tbas, a.arrhenius.tbas);
    EXPECT_EQ(b.arrhenius.thaut, a.arrhenius.thaut);
}

// Tops flatter than the points resolve: the profile shared by trypsin, invertase and the
// custom enzyme (1.59 at 42 degrees, 1.58 at 43, 1.569 at 44) and the broad pH table (1 at
// pH 7, 0.9998 at 6.9, 0.996 at 7.1). A split Gaussian fitted to them puts its top beside the
// model's, with an interval too narrow to hold it; the page gives the stretch within the
// scatter of the top instead (or the plateau it finds), which holds the model's optimum. A
// sharp top keeps its optimum.
TEST(Pic, ATopFlatterThanThePointsResolveIsAStretch) {
    struct Cas {
        const char* nom;
        ModeRepresentation mode;
        EntreesModele entrees;
        double optimum;
    };
    const std::vector<Cas> cas{
        {"Trypsine, temperature",
         ModeRepresentation::vitessetemperature,
         {trypsine, gelatine, aucune, 0, 85, 37, 5, 0},
         42},
        {"Invertase, temperature",
         ModeRepresentation::vitessetemperature,
         {invertase, saccharose, aucune, 0, 45, 37, 5, 0},
         42},
        {"Amylase, pH",
         ModeRepresentation::vitesseph,
         {amylase, amidon, aucune, 0, 70, 37, 5, 0},
         7},
        {"Hexokinase, pH",
         ModeRepresentation::vitesseph,
         {hexokinase, glucose, aucune, 0, 75, 37, 5, 0},
         7.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto points = balayage(c.mode, c.entrees);
        const AjustementPic a = c.mode == ModeRepresentation::vitesseph
                                    ? analyseph(points).pic
                                    : analysetemperature(points).pic;
        ASSERT_EQ(a.etat, EtatAjustement::reussi);
        // The stretch, or a level top the points set apart with its ends' intervals.
        ASSERT_TRUE(a.plat || a.plateau());
        EXPECT_LE(a.plat ? a.plat->debut : a.debut.bas, c.optimum);
        EXPECT_GE(a.plat ? a.plat->fin : a.fin->haut, c.optimum);
    }
    const auto sommet = pic(0.9, 40, 40, 6, 6, 0, 90, 1);
    EXPECT_FALSE(ajustepic(sommet, 0.5, 2).plat);
}

// Trypsin swept at pH 7 peaks at a fifth of its pH optimum's velocity, so the largest noise is
// a sixth of its top: judged point by point, the run of points above the threshold ended at
// the first noisy dip, a step or two from the top, and four fits in five found no peak.
TEST(Pic, NoisyPointsSetTheFittedRunByTheirAverage) {
    auto p = std::make_unique<Programme>();
    p->alea.initialise(20261215);
    test::bruitmaximal(*p);
    const EntreesModele trypsine7{trypsine, gelatine, aucune, 0, 70, 37, 5, 0};
    int reussis = 0;
    for (int i = 0; i < 20; ++i) {
        p->mesures.numexp = -1;
        const int k = test::balayage(*p, ModeRepresentation::vitessetemperature, trypsine7);
        const AjustementPic a =
            analysetemperature(
                pointsbalayage(p->mesures, ModeRepresentation::vitessetemperature, k))
                .pic;
        if (a.etat != EtatAjustement::reussi)
            continue;
        ++reussis;
        // Points at or above 70 % of the top lie from about 36 to 51 degrees.
        EXPECT_GE(a.dernier - a.premier, 10);
    }
    EXPECT_GE(reussis, 18);
}

// The half-activity range against the table's own crossings of half its peak, found here by
// linear interpolation between its cells.
TEST(AnalysePh, OptimumAndHalfActivityOfTheModelsTables) {
    TablesPh tables{};
    initialisetablesph(tables);
    struct Cas {
        const char* nom;
        EntreesModele entrees;
        int table;
        int decalage; // of the enzyme's pH against the table's index
        double optimum;
    };
    const std::vector<Cas> cas{
        {"Pepsine", {pepsine, gelatine, aucune, 0, 25, 37, 5, 0}, 1, 0, 2.5},
        {"Invertase", {invertase, saccharose, aucune, 0, 45, 37, 5, 0}, 1, -20, 4.5},
        {"Trypsine", {trypsine, gelatine, aucune, 0, 85, 37, 5, 0}, 2, 0, 8.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const AnalysePh a = analyseph(balayage(ModeRepresentation::vitesseph, c.entrees));
        ASSERT_EQ(a.pic.etat, EtatAjustement::reussi);
        EXPECT_LE(a.pic.pic.debut, c.optimum + 0.1 + 1e-9);
        EXPECT_GE(a.pic.pic.fin, c.optimum - 0.1 - 1e-9);
        float haut = 0;
        for (int i = 0; i <= 140; ++i)
            haut = std::max(haut, activiteph(tables, c.table, i));
        double gauche = -1, droite = -1;
        for (int i = 1; i <= 140; ++i) {
            const double a0 = activiteph(tables, c.table, i - 1) / haut - 0.5;
            const double a1 = activiteph(tables, c.table, i) / haut - 0.5;
            const double x = (i - 1 - a0 / (a1 - a0)) / 10.0 - c.decalage / 10.0;
            if (a0 < 0 && a1 >= 0 && gauche < 0)
                gauche = x;
            if (a0 >= 0 && a1 < 0)
                droite = x;
        }
        ASSERT_TRUE(a.demiactivite);
        EXPECT_NEAR(a.demiactivite->min, gauche, 0.15);
        EXPECT_NEAR(a.demiactivite->max, droite, 0.15);
    }
}

TEST(PointsBalayage, FactorValuesOfEachSweep) {
    auto p = std::make_unique<Programme>();
    const EntreesModele amylase37{amylase, amidon, aucune, 0, 70, 37, 5, 0};
    const int k = test::balayage(*p, ModeRepresentation::vitesseph, amylase37);
    const auto points = pointsbalayage(p->mesures, ModeRepresentation::vitesseph, k, 5, 20);
    ASSERT_EQ(points.size(), 25u);
    EXPECT_EQ(points[0].x, 2.0);
    EXPECT_EQ(points[1].x, 2.5);
    EXPECT_EQ(points.back().x, 14.0);
    EXPECT_EQ(points[1].v, double(p->mesures.tabvaleur[25][size_t(k)]));
    test::balayage(*p, ModeRepresentation::vitesseph, amylase37);
    p->mesures.courbeaffichee[0] = false;
    EXPECT_EQ(experiencesbalayage(p->mesures, ModeRepresentation::vitesseph), std::vector<int>{1});
    EXPECT_TRUE(experiencesbalayage(p->mesures, ModeRepresentation::vitessetemperature).empty());
    EXPECT_EQ(valeurbalayee(ModeRepresentation::vitessetemperature, 37), 37);
    EXPECT_EQ(valeurbalayee(ModeRepresentation::vitesseenzyme, 7), 7);
}

} // namespace
} // namespace orvane
