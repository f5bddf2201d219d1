// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyse.h"
#include "model/aleatoire.h"
#include "support/balayage.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// Amylase at pH 7, 37 degrees C, enzyme 5.
constexpr EntreesModele amylase37{amylase, amidon, aucune, 0, 70, 37, 5, 0};

class AjustementTest : public ::testing::Test {
  protected:
    // The model's own Km and Vm for the conditions of the last sweep.
    double Km() const { return p->modele.Km; }
    double Vm() const { return p->modele.Vm; }

    std::unique_ptr<Programme> p = std::make_unique<Programme>();
};

TEST_F(AjustementTest, NoiselessSweepGivesTheModelsKmAndVm) {
    const int k = test::balayagesubstrat(*p, amylase37);
    ASSERT_DOUBLE_EQ(Km(), 55);
    ASSERT_NEAR(Vm(), 1.39, 0.005);
    // The tubes of a practical, every 50 g/l, and the whole sweep.
    for (const auto& [pas, debut] : {std::pair{50, 50}, std::pair{1, 0}, std::pair{100, 10}}) {
        SCOPED_TRACE(pas);
        const Analyse a = analyse(pointsexperience(p->mesures, k, pas, debut));
        ASSERT_EQ(a.michaelis.etat, EtatAjustement::reussi);
        EXPECT_NEAR(a.michaelis.Km.valeur, Km(), 0.001 * Km());
        EXPECT_NEAR(a.michaelis.Vm.valeur, Vm(), 0.001 * Vm());
        EXPECT_LT(a.michaelis.Km.erreurtype, 0.001 * Km());
        EXPECT_LT(a.michaelis.Km.bas, Km());
        EXPECT_GT(a.michaelis.Km.haut, Km());
        EXPECT_LT(a.michaelis.ecarttype, 1e-6);
        // On exact points every straight line gives the same constants.
        for (const EstimationLineaire& l : a.lineaires) {
            ASSERT_TRUE(l.estimationvalide);
            EXPECT_NEAR(l.Km, Km(), 0.001 * Km());
            EXPECT_NEAR(l.Vm, Vm(), 0.001 * Vm());
        }
        // A hyperbola is a Hill curve of coefficient 1.
        ASSERT_EQ(a.hill.etat, EtatAjustement::reussi);
        EXPECT_NEAR(a.hill.nH.valeur, 1, 0.001);
        EXPECT_NEAR(a.hill.K05.valeur, Km(), 0.001 * Km());
        EXPECT_FALSE(a.sigmoide());
    }
}

// The least sum of squares with Km held, over Vm: for a given Km the model is linear in Vm.
double sommeprofilKm(const std::vector<PointVitesse>& points, double Km) {
    double vg = 0, gg = 0;
    for (const PointVitesse& pt : points) {
        const double g = pt.s / (Km + pt.s);
        vg += pt.v * g;
        gg += g * g;
    }
    const double Vm = vg / gg;
    double somme = 0;
    for (const PointVitesse& pt : points)
        somme += std::pow(michaelis(pt.s, Km, Vm) - pt.v, 2);
    return somme;
}

TEST_F(AjustementTest, ProfileIntervalsEndWhereTheSumOfSquaresReachesTheFThreshold) {
    // Four points off the curve Km 10, Vm 2: two degrees of freedom.
    const std::vector<PointVitesse> points{{5, 0.70}, {10, 1.02}, {20, 1.30}, {40, 1.62}};
    const AjustementMichaelis a = ajustemichaelis(points);
    ASSERT_EQ(a.etat, EtatAjustement::reussi);
    double somme = 0;
    for (const PointVitesse& pt : points)
        somme += std::pow(michaelis(pt.s, a.Km.valeur, a.Vm.valeur) - pt.v, 2);
    EXPECT_NEAR(a.ecarttype, std::sqrt(somme / 2), 1e-9);
    // The least-squares minimum: no nearby pair of constants fits better.
    for (double dk : {-0.01, 0.01})
        for (double dv : {-0.001, 0.001}) {
            double autre = 0;
            for (const PointVitesse& pt : points)
                autre += std::pow(michaelis(pt.s, a.Km.valeur + dk, a.Vm.valeur + dv) - pt.v, 2);
            EXPECT_GT(autre, somme);
        }
    // Both ends of Km's interval lie on the threshold of the F test of one parameter, at
    // Student's t or at the larger quantile that the simulator's uniform errors need with two
    // degrees of freedom, and every value between stays below it.
    const double t = boost::math::quantile(boost::math::students_t_distribution<double>(2), 0.975);
    EXPECT_NEAR(t, 4.302653, 1e-6);
    const double q = a.Km.quantile;
    EXPECT_GE(q, t);
    EXPECT_LT(q, 1.2 * t);
    const double seuil = somme * (1 + q * q / 2);
    ASSERT_FALSE(a.Km.basouvert || a.Km.hautouvert);
    EXPECT_NEAR(sommeprofilKm(points, a.Km.bas), seuil, 1e-7 * seuil);
    EXPECT_NEAR(sommeprofilKm(points, a.Km.haut), seuil, 1e-7 * seuil);
    for (double f : {0.01, 0.3, 0.7, 0.99})
        EXPECT_LT(sommeprofilKm(points, a.Km.bas + f * (a.Km.haut - a.Km.bas)), seuil) << f;
    EXPECT_GT(a.Km.bas, 0);
}

// Treloar's puromycin-treated enzyme (Bates and Watts, Nonlinear Regression Analysis, 1988):
// a curved model, whose profile intervals are asymmetric and positive where the symmetric
// ones are not.
const std::vector<PointVitesse> puromycine{{0.02, 76},  {0.02, 47},  {0.06, 97},  {0.06, 107},
                                           {0.11, 123}, {0.11, 139}, {0.22, 159}, {0.22, 152},
                                           {0.56, 191}, {0.56, 201}, {1.10, 207}, {1.10, 200}};

TEST_F(AjustementTest, PublishedDataSetGivesThePublishedFitAndAsymmetricIntervals) {
    const AjustementMichaelis a = ajustemichaelis(puromycine);
    ASSERT_EQ(a.etat, EtatAjustement::reussi);
    // The published estimates, standard errors and residual standard error.
    EXPECT_NEAR(a.Vm.valeur, 212.68, 0.005);
    EXPECT_NEAR(a.Km.valeur, 0.06412, 0.000005);
    EXPECT_NEAR(a.Vm.erreurtype, 6.947, 0.0005);
    EXPECT_NEAR(a.Km.erreurtype, 0.008281, 0.0000005);
    EXPECT_NEAR(a.ecarttype, 10.93, 0.005);
    // Profile intervals: further above the estimate than below it, and inside the positive
    // values, with ends on the F threshold at ten degrees of freedom.
    for (const auto& [e, rapport] : {std::pair{&a.Km, 1.2}, std::pair{&a.Vm, 1.05}}) {
        EXPECT_FALSE(e->basouvert || e->hautouvert);
        EXPECT_GT(e->bas, 0);
        EXPECT_GT(e->haut - e->valeur, rapport * (e->valeur - e->bas));
    }
    const double t = boost::math::quantile(boost::math::students_t_distribution<double>(10), 0.975);
    const double somme = 10 * a.ecarttype * a.ecarttype;
    const double seuil = somme * (1 + t * t / 10);
    EXPECT_NEAR(sommeprofilKm(puromycine, a.Km.bas), seuil, 1e-6 * seuil);
    EXPECT_NEAR(sommeprofilKm(puromycine, a.Km.haut), seuil, 1e-6 * seuil);
    // The published profile intervals.
    EXPECT_NEAR(a.Km.bas, 0.04693, 0.00001);
    EXPECT_NEAR(a.Km.haut, 0.08616, 0.00001);
    EXPECT_NEAR(a.Vm.bas, 197.30, 0.01);
    EXPECT_NEAR(a.Vm.haut, 229.29, 0.01);
}

// Units and magnitudes change nothing but the units of the results: the fits run on scaled
// points.
TEST_F(AjustementTest, TheFitsDoNotDependOnTheMagnitudesOfThePoints) {
    const AjustementMichaelis reference = ajustemichaelis(puromycine);
    const AjustementHill hillreference = ajustehill(puromycine);
    ASSERT_EQ(hillreference.etat, EtatAjustement::reussi);
    for (const auto& [fs, fv] : {std::pair{1e-90, 1e-90}, std::pair{1e90, 1e-90},
                                 std::pair{1e-90, 1e90}, std::pair{1e90, 1e90}}) {
        SCOPED_TRACE(fs);
        SCOPED_TRACE(fv);
        std::vector<PointVitesse> points;
        for (const PointVitesse& pt : puromycine)
            points.push_back({pt.s * fs, pt.v * fv});
        const AjustementMichaelis a = ajustemichaelis(points);
        ASSERT_EQ(a.etat, EtatAjustement::reussi);
        const auto proche = [](const Estimation& e, const Estimation& r, double f) {
            EXPECT_NEAR(e.valeur / f, r.valeur, 1e-6 * r.valeur);
            EXPECT_NEAR(e.erreurtype / f, r.erreurtype, 1e-6 * r.erreurtype);
            EXPECT_NEAR(e.bas / f, r.bas, 1e-6 * r.valeur);
            EXPECT_NEAR(e.haut / f, r.haut, 1e-6 * r.valeur);
        };
        proche(a.Km, reference.Km, fs);
        proche(a.Vm, reference.Vm, fv);
        EXPECT_NEAR(a.ecarttype / fv, reference.ecarttype, 1e-6 * reference.ecarttype);
        const AjustementHill h = ajustehill(points);
        ASSERT_EQ(h.etat, EtatAjustement::reussi);
        proche(h.K05, hillreference.K05, fs);
        proche(h.Vm, hillreference.Vm, fv);
        proche(h.nH, hillreference.nH, 1);
    }
}

// With many points and little noise the model is nearly linear over the interval, and the
// profile interval is the symmetric one, the standard error times Student's t.
TEST_F(AjustementTest, NearlyLinearModelsGiveTheSymmetricIntervals) {
    Aleatoire alea(2024);
    std::vector<PointVitesse> points;
    for (int s = 5; s <= 600; s += 5)
        points.push_back({double(s), michaelis(s, 55, 1.39) + 0.002 * (alea.tire() - 0.5)});
    const AjustementMichaelis a = ajustemichaelis(points);
    ASSERT_EQ(a.etat, EtatAjustement::reussi);
    const double t = boost::math::quantile(
        boost::math::students_t_distribution<double>(double(points.size() - 2)), 0.975);
    for (const Estimation* e : {&a.Km, &a.Vm}) {
        EXPECT_NEAR(e->haut - e->valeur, t * e->erreurtype, 0.01 * t * e->erreurtype);
        EXPECT_NEAR(e->valeur - e->bas, t * e->erreurtype, 0.01 * t * e->erreurtype);
    }
}

// Over many noisy sweeps at the largest noise, the 95 % intervals of the non-linear fit hold
// the model's constants about 95 % of the time, and the Lineweaver-Burk line, which gives the
// smallest velocities the largest weight, misses Km by more on average.
TEST_F(AjustementTest, NoisySweepsIntervalsCoverTheTrueValuesAndLineweaverBurkErrsMore) {
    constexpr int essais = 300;
    test::bruitmaximal(*p);
    p->alea.initialise(20240611);
    int couvreKm = 0, couvreVm = 0, reussis = 0;
    double erreurnonlineaire = 0, erreurlineweaver = 0;
    for (int essai = 0; essai < essais; ++essai) {
        p->mesures.numexp = -1;
        const int k = test::balayagesubstrat(*p, amylase37);
        const Analyse a = analyse(pointsexperience(p->mesures, k, 50, 50));
        ASSERT_EQ(a.michaelis.etat, EtatAjustement::reussi) << essai;
        ++reussis;
        couvreKm += a.michaelis.Km.bas <= Km() && Km() <= a.michaelis.Km.haut;
        couvreVm += a.michaelis.Vm.bas <= Vm() && Vm() <= a.michaelis.Vm.haut;
        erreurnonlineaire += std::abs(a.michaelis.Km.valeur - Km());
        ASSERT_TRUE(a.lineaires[0].estimationvalide) << essai;
        erreurlineweaver += std::abs(a.lineaires[0].Km - Km());
    }
    const double tauxKm = double(couvreKm) / essais;
    const double tauxVm = double(couvreVm) / essais;
    erreurnonlineaire /= reussis;
    erreurlineweaver /= reussis;
    RecordProperty("couverture_Km", QString::number(tauxKm).toStdString());
    RecordProperty("couverture_Vm", QString::number(tauxVm).toStdString());
    RecordProperty("erreur_Km_non_lineaire", QString::number(erreurnonlineaire).toStdString());
    RecordProperty("erreur_Km_lineweaver_burk", QString::number(erreurlineweaver).toStdString());
    EXPECT_GE(tauxKm, 0.85);
    EXPECT_GE(tauxVm, 0.85);
    EXPECT_GT(erreurlineweaver, erreurnonlineaire);
    std::cout << "coverage Km " << tauxKm << ", Vm " << tauxVm << "; mean |Km error| non-linear "
              << erreurnonlineaire << " g/l, Lineweaver-Burk " << erreurlineweaver << " g/l\n";
}

// Threonine deaminase's sigmoid: isoleucine makes the enzyme more cooperative in appearance
// (the rise comes later and steeper), valine less, down towards a hyperbola.
TEST_F(AjustementTest, AllostericSweepsHillCoefficient) {
    const auto nh = [this](int effecteur, int quantite) {
        p->mesures.numexp = -1;
        const int k = test::balayagesubstrat(
            *p, {threoninedesaminase, threonine, effecteur, 0, 70, 37, 5, quantite});
        const Analyse a = analyse(pointsexperience(p->mesures, k, 1, 0));
        EXPECT_EQ(a.hill.etat, EtatAjustement::reussi) << effecteur << " " << quantite;
        return a.hill;
    };
    const AjustementHill seul = nh(aucune, 0);
    EXPECT_GT(seul.nH.valeur, 1.5);
    double precedent = seul.nH.valeur;
    for (int quantite : {2, 4, 6}) {
        const double n = nh(isoleucine, quantite).nH.valeur;
        EXPECT_GT(n, precedent) << "isoleucine " << quantite;
        precedent = n;
    }
    precedent = seul.nH.valeur;
    for (int quantite : {2, 5, 10}) {
        const double n = nh(valine, quantite).nH.valeur;
        EXPECT_LT(n, precedent) << "valine " << quantite;
        EXPECT_GT(n, 1);
        precedent = n;
    }
}

TEST_F(AjustementTest, ASigmoidSweepIsRecognisedAsOne) {
    const int k =
        test::balayagesubstrat(*p, {threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0});
    const Analyse a = analyse(pointsexperience(p->mesures, k, 50, 50));
    EXPECT_TRUE(a.sigmoide());
    // A hyperbola through a sigmoid is no fit: its Km is not determined.
    EXPECT_EQ(a.michaelis.etat, EtatAjustement::nondetermine);
    EXPECT_EQ(a.michaelis.determination.raison, Indetermination::erreurelevee);
    EXPECT_LT(a.hill.ecarttype, 0.02);
}

TEST_F(AjustementTest, TooFewPointsAllZeroAndUndeterminingDataSaySo) {
    struct Cas {
        const char* nom;
        std::vector<PointVitesse> points;
        EtatAjustement michaelis, hill;
    };
    const std::vector<Cas> cas{
        {"none", {}, EtatAjustement::troppeudepoints, EtatAjustement::troppeudepoints},
        {"two",
         {{10, 0.5}, {20, 0.8}},
         EtatAjustement::troppeudepoints,
         EtatAjustement::troppeudepoints},
        {"three",
         {{10, 0.5}, {20, 0.8}, {40, 1.0}},
         EtatAjustement::reussi,
         EtatAjustement::troppeudepoints},
        {"three good of five",
         {{0, 0.1}, {10, -0.01}, {10, 0.5}, {20, 0.8}, {40, 1.0}},
         EtatAjustement::reussi,
         EtatAjustement::troppeudepoints},
        {"all zero",
         {{10, 0}, {20, 0}, {40, 0}, {80, 0}, {160, 0}},
         EtatAjustement::vitessesnulles,
         EtatAjustement::vitessesnulles},
        {"zero and below",
         {{10, 0}, {20, -0.02}, {40, 0}, {80, -0.01}},
         EtatAjustement::vitessesnulles,
         EtatAjustement::vitessesnulles},
        {"one substrate",
         {{20, 0.5}, {20, 0.6}, {20, 0.55}, {20, 0.52}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
        // A straight line through the origin: no saturation, no Km.
        {"no saturation",
         {{10, 0.1}, {20, 0.2}, {30, 0.3}, {40, 0.4}, {50, 0.5}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
        // Velocities that fall as the substrate rises, or do not change: the best hyperbola is
        // flat, with a Km of zero.
        {"decreasing",
         {{10, 1}, {20, 0.8}, {50, 0.5}, {100, 0.2}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
        {"constant",
         {{10, 0.5}, {20, 0.5}, {50, 0.5}, {100, 0.5}, {200, 0.5}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
        {"constant but for rounding",
         {{10, 0.5}, {20, 0.5000001}, {50, 0.4999999}, {100, 0.5}, {200, 0.5000001}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
        // Scattered points, through which the curve could be almost anything.
        {"scattered",
         {{10, 0.5}, {20, 0.2}, {40, 0.6}, {80, 0.3}},
         EtatAjustement::nondetermine,
         EtatAjustement::nondetermine},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Analyse a = analyse(c.points);
        EXPECT_EQ(a.michaelis.etat, c.michaelis);
        EXPECT_EQ(a.hill.etat, c.hill);
    }
    EXPECT_EQ(texteetat(EtatAjustement::troppeudepoints, pointsminimumMichaelis),
              QStringLiteral("Trop peu de points : il en faut au moins 3 avec un substrat et une "
                             "vitesse positifs."));
    EXPECT_EQ(texteetat(EtatAjustement::vitessesnulles, 3),
              QStringLiteral("Aucune vitesse n'est positive : il n'y a rien à ajuster."));
    EXPECT_FALSE(texteetat(EtatAjustement::nonconvergence, 3).isEmpty());
    // A fit the points do not support says so, and why: for velocities that fall as the
    // substrate rises, what to check rather than a constant running to 0, in both fits.
    const QString baisse = QStringLiteral("Les vitesses baissent quand S augmente : inhibition par "
                                          "le substrat, ou erreur de saisie (S, v, unités).");
    for (const std::vector<PointVitesse>& points :
         {std::vector<PointVitesse>{{10, 1}, {20, 0.8}, {50, 0.5}, {100, 0.2}},
          // Past the peak of substrate inhibition, with some noise.
          std::vector<PointVitesse>{
              {100, 0.91}, {200, 0.74}, {300, 0.66}, {400, 0.52}, {500, 0.49}}}) {
        const Analyse decroissant = analyse(points);
        EXPECT_EQ(texteechec(decroissant.michaelis), baisse);
        EXPECT_EQ(texteechec(decroissant.hill), baisse);
    }
    // Flat points keep the constant that runs to 0: they saturate before the first tube.
    EXPECT_EQ(
        texteechec(analyse({{10, 0.5}, {20, 0.5}, {50, 0.5}, {100, 0.5}, {200, 0.5}}).michaelis),
        QStringLiteral("Ces points ne déterminent pas les paramètres : Km tend vers 0."));
    // Flat points give flat lines, whose Km is rounding noise: no estimate either.
    const Analyse constant = analyse({{10, 0.5}, {20, 0.5}, {50, 0.5}, {100, 0.5}, {200, 0.5}});
    for (const EstimationLineaire& l : constant.lineaires)
        EXPECT_FALSE(l.estimationvalide) << l.Km;
    const Analyse lineaire = analyse({{10, 0.1}, {20, 0.2}, {30, 0.3}, {40, 0.4}, {50, 0.5}});
    EXPECT_EQ(
        texteechec(lineaire.michaelis),
        QStringLiteral("Ces points ne déterminent pas les paramètres : Km tend vers l'infini."));
    EXPECT_EQ(texteetat(EtatAjustement::nondetermine, 3, {Indetermination::singuliere},
                        {QStringLiteral("Km"), QStringLiteral("Vm")}),
              QStringLiteral("Ces points ne déterminent pas les paramètres : leurs effets sur la "
                             "courbe se confondent."));
    EXPECT_EQ(texteetat(EtatAjustement::nondetermine, 3, {Indetermination::erreurelevee, 1},
                        {QStringLiteral("Km"), QStringLiteral("Vm")}),
              QStringLiteral(
                  "Ces points ne déterminent pas les paramètres : l'erreur type de Vm dépasse sa "
                  "valeur."));
    EXPECT_TRUE(texteetat(EtatAjustement::reussi, 3).isEmpty());
}

// Points that rise as S^n, exactly or as the store keeps them (single precision), ten points up
// to 10 g/l on a Hill curve of half saturation `K`.
std::vector<PointVitesse> pointshill(double K, double n, bool simple) {
    std::vector<PointVitesse> points;
    for (int s = 1; s <= 10; ++s) {
        const double v = 1000 * std::pow(s, n) / (std::pow(K, n) + std::pow(s, n));
        points.push_back({double(s), simple ? double(float(v)) : v});
    }
    return points;
}

// A half-saturation constant a thousand times the largest substrate lies on the bound of the
// search: the Hill fit refuses it as the Michaelis-Menten fit refuses its Km, whether the fit
// ends on the bound itself or within its error of it.
TEST_F(AjustementTest, AHalfSaturationConstantOnItsSearchBoundTendsToInfinityInBothFits) {
    const QString infini =
        QStringLiteral("Ces points ne déterminent pas les paramètres : K0,5 tend vers l'infini.");
    struct Cas {
        const char* nom;
        std::vector<PointVitesse> points;
    };
    const std::vector<Cas> cas{{"exact hyperbola", pointshill(1e4, 1, false)},
                               {"exact sigmoid", pointshill(1e4, 1.3, false)},
                               {"stored sigmoid", pointshill(1e4, 1.3, true)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Analyse a = analyse(c.points);
        EXPECT_EQ(a.hill.etat, EtatAjustement::nondetermine) << a.hill.K05.valeur;
        EXPECT_EQ(texteechec(a.hill), infini);
        EXPECT_NE(a.michaelis.etat, EtatAjustement::reussi) << a.michaelis.Km.valeur;
        EXPECT_EQ(texteechec(a.michaelis), QStringLiteral("Ces points ne déterminent pas les "
                                                          "paramètres : Km tend vers l'infini."));
    }
    // Short of the bound by more than its error, the constant is given.
    const Analyse pres = analyse(pointshill(9900, 1.3, true));
    ASSERT_EQ(pres.hill.etat, EtatAjustement::reussi);
    EXPECT_NEAR(pres.hill.K05.valeur, 9900, 50);
}

TEST_F(AjustementTest, AnEnzymeThatDoesNotActGivesAllZeroVelocities) {
    const int k = test::balayagesubstrat(*p, {pepsine, amidon, aucune, 0, 20, 37, 5, 0});
    const Analyse a = analyse(pointsexperience(p->mesures, k, 50, 50));
    EXPECT_EQ(a.retenus.ecartes, 12);
    EXPECT_EQ(a.michaelis.etat, EtatAjustement::vitessesnulles);
    for (const EstimationLineaire& l : a.lineaires)
        EXPECT_FALSE(l.droite);
}

} // namespace
} // namespace orvane
