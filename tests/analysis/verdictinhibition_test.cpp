// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/inhibition.h"
#include "analysis/textesinhibition.h"
#include "model/denaturation.h"
#include "support/balayagesinhibition.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace orvane {
namespace {

// A replot through three levels at 0, 5 and 10 lying on the line a + b i, each with `erreur`.
Replot droite(double a, double b, double erreur) {
    std::vector<Estimation> v;
    for (double i : {0.0, 5.0, 10.0})
        v.push_back({a + b * i, erreur, 0, 0});
    return replot({0, 5, 10}, v, 10);
}

// Changes at 99 % and at 99.9 % (see `niveauverdict` and `niveaucertain`), and none.
const Replot hausse = droite(20, 1, 1);
const Replot haussefaible = droite(20, 0.16, 0.28);
const Replot baisse = droite(20, -1, 1);
const Replot baissefaible = droite(1, -0.008, 0.014);
const Replot plat = droite(20, 0, 0.2);

TEST(VerdictInhibition, TheFixturesChangeAsTheirNamesSay) {
    for (const Replot* r : {&hausse, &haussefaible})
        EXPECT_EQ(r->tendance, Tendance::hausse);
    for (const Replot* r : {&baisse, &baissefaible})
        EXPECT_EQ(r->tendance, Tendance::baisse);
    EXPECT_EQ(plat.tendance, Tendance::inchangee);
    EXPECT_TRUE(hausse.changementcertain && baisse.changementcertain);
    EXPECT_FALSE(haussefaible.changementcertain || baissefaible.changementcertain ||
                 plat.changementcertain);
}

// A change shown at 99 % only is a chance one once in two hundred studies, and a curve's Km and
// Vm err together: each change a class claims must hold at 99.9 %, one as much as two.
TEST(VerdictInhibition, EachChangeTheClassClaimsMustBeSure) {
    using C = ClasseInhibition;
    const struct {
        const char* nom;
        const Replot &km, &vm, &quotient;
        C attendue;
    } cas[] = {
        {"competitive", hausse, plat, hausse, C::competitive},
        {"Km's rise weak", haussefaible, plat, hausse, C::indeterminee},
        {"non-competitive", plat, baisse, hausse, C::noncompetitive},
        {"Vm's fall weak", plat, baissefaible, hausse, C::indeterminee},
        {"mixed", hausse, baisse, hausse, C::mixte},
        {"mixed, Vm's fall weak", hausse, baissefaible, hausse, C::indeterminee},
        {"mixed, Km's rise weak", haussefaible, baisse, hausse, C::indeterminee},
        {"uncompetitive", baisse, baisse, plat, C::incompetitive},
        {"uncompetitive, Vm's fall weak", baisse, baissefaible, plat, C::indeterminee},
        {"both fall, the ratio's change weak", baisse, baisse, haussefaible, C::indeterminee},
        {"both fall, the ratio's change sure", baisse, baisse, hausse, C::mixte},
    };
    for (const auto& c : cas)
        EXPECT_EQ(verdict(c.km, c.vm, c.quotient), c.attendue) << c.nom;
}

// The replot of `r`'s values with their errors divided by `facteur`.
Replot resserre(const Replot& r, double facteur) {
    std::vector<Estimation> v = r.valeurs;
    for (Estimation& e : v)
        e.erreurtype /= facteur;
    return replot(r.quantites, v, 10);
}

bool decide(const Replot& r) {
    return r.changementcertain || r.tendance == Tendance::inchangee;
}

// The factor said to be missing is the one that decides: intervals that much narrower settle the
// change either way, a little less does not.
TEST(VerdictInhibition, TheIntervalsNarrowedByTheFactorGivenDecide) {
    const struct {
        const char* nom;
        Replot km;
    } cas[] = {
        {"a rise shown at 99 % only", haussefaible},
        {"a small rise not shown", droite(20, 0.05, 5)},
        {"no change, a wide interval", droite(20, 0, 5)},
        {"a fall shown at 99 % only", droite(20, -0.16, 0.28)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_FALSE(decide(c.km));
        const Indecision d = indecision(c.km, plat, plat, 10, 0.01);
        EXPECT_EQ(d.raison, RaisonIndecision::incertaine);
        EXPECT_TRUE(d.km);
        EXPECT_FALSE(d.vm || d.quotient);
        ASSERT_TRUE(std::isfinite(d.largeur));
        EXPECT_GT(d.largeur, 1);
        EXPECT_TRUE(decide(resserre(c.km, 1.01 * d.largeur)));
        EXPECT_FALSE(decide(resserre(c.km, 0.97 * d.largeur)));
    }
}

// Tubes every 50 g/l from 50 to 600 at each quantity, Km 40 and Vm `vm` without inhibitor, with
// an alternating error of `ecart`; Km and Vm at quantity i from `km` and `vmi`.
template <typename Km, typename Vm>
std::vector<PointInhibition> tubes(std::vector<double> quantites, double ecart, Km km, Vm vmi) {
    std::vector<PointInhibition> p;
    int n = 0;
    for (double i : quantites)
        for (double s = 50; s <= 600; s += 50)
            p.push_back({s, i, vmi(i) * s / (km(i) + s) + (++n % 2 ? ecart : -ecart)});
    return p;
}

TEST(VerdictInhibition, AnUndeterminedStudySaysWhatWouldDecideIt) {
    const QLocale fr(QLocale::French, QLocale::France);
    const auto km40 = [](double) { return 40.0; };
    const auto vm2 = [](double) { return 2.0; };
    const auto competitif = [](double i) { return 40 * (1 + i / 60); };
    {
        SCOPED_TRACE("no change at all");
        const EtudeInhibition e = etudieinhibition(tubes({0, 3, 6, 10}, 0.002, km40, vm2));
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        EXPECT_EQ(e.indecision.raison, RaisonIndecision::sanseffet);
        EXPECT_EQ(texteconstante(e, fr, Lecteur::fichier),
                  QStringLiteral("Aucun changement décelable de Km ni de Vm : essayez des "
                                 "quantités d'inhibiteur plus grandes."));
    }
    {
        SCOPED_TRACE("an activator");
        const EtudeInhibition e = etudieinhibition(
            tubes({0, 3, 6, 10}, 0.002, km40, [](double i) { return 2 + 0.1 * i; }));
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        EXPECT_EQ(e.indecision.raison, RaisonIndecision::horsclasses);
        EXPECT_EQ(texteconstante(e, fr, Lecteur::fichier),
                  QStringLiteral("Ces changements ne sont ceux d'aucun des quatre types "
                                 "d'inhibition."));
    }
    const auto fort = [](double i) { return 40 * (1 + i / 20); };
    {
        SCOPED_TRACE("two quantities");
        const EtudeInhibition e = etudieinhibition(tubes({0, 10}, 0.06, fort, vm2));
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        EXPECT_TRUE(e.indecision.peudeniveaux);
        EXPECT_TRUE(e.indecision.km);
        EXPECT_FALSE(e.indecision.vm);
        EXPECT_EQ(texteconstante(e, fr, Lecteur::fichier),
                  QStringLiteral("Changement de Km pas sûr (IC 1,8 fois trop large) : "
                                 "ajoutez des quantités d'inhibiteur."));
    }
    {
        SCOPED_TRACE("slow curves");
        const EtudeInhibition e =
            etudieinhibition(tubes({0, 3, 6, 10}, 0.02, competitif, [](double) { return 0.3; }));
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        EXPECT_TRUE(e.indecision.vitessesfaibles);
        EXPECT_FALSE(e.indecision.peudeniveaux);
        EXPECT_TRUE(
            texteconstante(e, fr, Lecteur::fichier)
                .endsWith(QStringLiteral(" : plus d'enzyme ou un bain plus proche de l'optimum.")));
    }
    {
        SCOPED_TRACE("fast curves, too few tubes");
        const EtudeInhibition e = etudieinhibition(tubes({0, 3, 6, 10}, 0.06, fort, vm2));
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        EXPECT_FALSE(e.indecision.vitessesfaibles || e.indecision.peudeniveaux);
        EXPECT_EQ(texteconstante(e, fr, Lecteur::fichier),
                  QStringLiteral("Changement de Km pas sûr (IC 1,5 fois trop large) : environ 3 "
                                 "fois plus de tubes."));
    }
    // A named class has none.
    const EtudeInhibition e = etudieinhibition(tubes({0, 3, 6, 10}, 0.002, competitif, vm2));
    EXPECT_EQ(e.classe, ClasseInhibition::competitive);
    EXPECT_EQ(e.indecision.raison, RaisonIndecision::aucune);
}

// The single-curve fit's Km-Vm covariance is the least-squares one, s^2 (J'J)^-1, computed here
// by hand; Km and Vm of a curve err in the same direction.
TEST(VerdictInhibition, KmAndVmOfACurveCovaryAsTheirFitSays) {
    std::vector<PointVitesse> points;
    int n = 0;
    for (double s = 50; s <= 600; s += 50)
        points.push_back({s, 2 * s / (40 + s) + (++n % 3 ? 0.01 : -0.02)});
    const AjustementMichaelis a = ajustemichaelis(points);
    ASSERT_EQ(a.etat, EtatAjustement::reussi);
    const double km = a.Km.valeur, vm = a.Vm.valeur;
    double jkk = 0, jkv = 0, jvv = 0, somme = 0;
    for (const PointVitesse& p : points) {
        const double dk = -vm * p.s / ((km + p.s) * (km + p.s));
        const double dv = p.s / (km + p.s);
        jkk += dk * dk;
        jkv += dk * dv;
        jvv += dv * dv;
        const double r = vm * p.s / (km + p.s) - p.v;
        somme += r * r;
    }
    const double s2 = somme / (double(points.size()) - 2);
    const double determinant = jkk * jvv - jkv * jkv;
    EXPECT_NEAR(a.covariance, -s2 * jkv / determinant, 1e-6 * std::abs(a.covariance));
    EXPECT_NEAR(a.Km.erreurtype, std::sqrt(s2 * jvv / determinant), 1e-6 * a.Km.erreurtype);
    EXPECT_GT(a.covariance / (a.Km.erreurtype * a.Vm.erreurtype), 0.5);
}

// Studies at the default sliders (37 °C, enzyme 5, pH 7) in which the noise once made a
// competitive inhibitor look non-competitive or mixed: a Vm falling by chance (shown at 99 % only,
// or by one sweep whose tubes happen to err alike), with the Km of the same curves rising less.
TEST(VerdictInhibition, AtTheDefaultSlidersAChanceFallOfVmMakesNoClass) {
    const std::vector<Enigme> enigmes = test::enigmesinhibition();
    const auto mtk7 = std::find_if(enigmes.begin(), enigmes.end(), [](const Enigme& e) {
        return e.code == QStringLiteral("MTK7");
    });
    ASSERT_NE(mtk7, enigmes.end());
    ASSERT_FALSE(mtk7->reglages.inhibiteursinverses);
    const test::Inhibiteur ribose{"ribose", hexokinase, glucose, orvane::ribose,
                                  inhibiteurcreeaucun};
    const struct {
        const test::Inhibiteur& inhibiteur;
        const Enigme* enigme;
        uint32_t graine;
    } cas[] = {
        {ribose, nullptr, 1916348573u},
        {test::inhibiteurc, &*mtk7, 1921748413u},
        {test::inhibiteurc, &*mtk7, 1921748471u},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.graine);
        auto p = std::make_unique<Programme>();
        initialisetablesph(p->tableph);
        if (c.enigme) {
            p->reglages = c.enigme->reglages;
            recalculetdenat(p->reglages, 0);
        }
        test::bruitmaximal(*p);
        p->alea.initialise(c.graine);
        test::Inhibiteur inh = c.inhibiteur;
        inh.ph = 70;
        inh.temperature = 37;
        inh.enzymeqte = 5;
        const EtudeInhibition e =
            etudieinhibition(test::balayagesinhibition(*p, inh, {0, 3, 6, 10}).points);
        ASSERT_EQ(e.refus, RefusInhibition::aucun);
        EXPECT_TRUE(e.classe == ClasseInhibition::competitive ||
                    e.classe == ClasseInhibition::indeterminee)
            << texteclasse(e.classe, Lecteur::fichier).toStdString();
    }
}

// Over repeated studies, the ratio Km/Vm of a level spreads as its error says: the error counts
// the covariance of Km and Vm, which the ratio partly cancels.
TEST(VerdictInhibition, TheRatioKmOverVmErrsAsRepeatedStudiesShow) {
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> bruit(-0.05, 0.05);
    constexpr int etudes = 200;
    double somme = 0, sommecarres = 0, variances = 0;
    for (int n = 0; n < etudes; ++n) {
        std::vector<PointInhibition> p;
        for (double i : {0.0, 5.0})
            for (double s = 50; s <= 600; s += 50)
                p.push_back({s, i, 2 * s / (40 + s) + bruit(alea)});
        const Estimation r = etudieinhibition(p, false).quotient.valeurs.front();
        somme += r.valeur;
        sommecarres += r.valeur * r.valeur;
        variances += r.erreurtype * r.erreurtype;
    }
    const double dispersion = std::sqrt((sommecarres - somme * somme / etudes) / (etudes - 1));
    EXPECT_NEAR(std::sqrt(variances / etudes) / dispersion, 1, 0.15);
}

} // namespace
} // namespace orvane
