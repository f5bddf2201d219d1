#include "analysis/analyse.h"
#include "support/balayage.h"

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

TEST_F(AjustementTest, IntervalsAreTheStandardErrorTimesStudentsT) {
    // Four points off the curve Km 10, Vm 2: two degrees of freedom, t(0.975) = 4.3027.
    const std::vector<PointVitesse> points{{5, 0.70}, {10, 1.02}, {20, 1.30}, {40, 1.62}};
    const AjustementMichaelis a = ajustemichaelis(points);
    ASSERT_EQ(a.etat, EtatAjustement::reussi);
    EXPECT_NEAR(a.Km.haut - a.Km.valeur, 4.3027 * a.Km.erreurtype, 1e-3 * a.Km.erreurtype);
    EXPECT_NEAR(a.Vm.valeur - a.Vm.bas, 4.3027 * a.Vm.erreurtype, 1e-3 * a.Vm.erreurtype);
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
    EXPECT_EQ(a.michaelis.etat, EtatAjustement::reussi); // a hyperbola can be fitted, badly
    EXPECT_GT(a.michaelis.ecarttype, 10 * a.hill.ecarttype);
}

TEST_F(AjustementTest, TooFewPointsAndAllZeroDataSaySo) {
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
         EtatAjustement::nonconvergence,
         EtatAjustement::nonconvergence},
        // A straight line through the origin: no saturation, no Km.
        {"no saturation",
         {{10, 0.1}, {20, 0.2}, {30, 0.3}, {40, 0.4}, {50, 0.5}},
         EtatAjustement::nonconvergence,
         EtatAjustement::nonconvergence},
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
    EXPECT_TRUE(texteetat(EtatAjustement::reussi, 3).isEmpty());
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
