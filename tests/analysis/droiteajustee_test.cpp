// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyseenzyme.h"
#include "analysis/droiteajustee.h"
#include "analysis/moindrescarres.h"
#include "support/balayage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// The line's intervals are those of the general least squares with profile likelihood, which
// for a model linear in its parameters are exact.
TEST(DroiteAjustee, SameIntervalsAsTheProfileOfTheGeneralFit) {
    const std::vector<QPointF> points{{0, 0.03}, {1, 0.11}, {2, 0.29}, {3, 0.38}, {4, 0.52},
                                      {5, 0.63}, {6, 0.81}, {7, 0.89}, {8, 1.07}};
    const DroiteAjustee d = ajustedroite(points);
    ASSERT_TRUE(d.valide);
    ProblemeMoindresCarres pb;
    pb.points = int(points.size());
    pb.bornes = {{-100, 100, false}, {-100, 100, false}};
    pb.residus = [&](std::span<const double> p, std::span<double> r) {
        for (size_t i = 0; i < points.size(); ++i)
            r[i] = p[0] * points[i].x() + p[1] - points[i].y();
        return true;
    };
    const ResultatMoindresCarres g = ajustemoindrescarres(pb, std::vector<double>{0, 0});
    ASSERT_EQ(g.etat, EtatAjustement::reussi);
    const Estimation* e[] = {&d.pente, &d.ordonnee};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(e[k]->valeur, g.estimations[k].valeur, 1e-9);
        EXPECT_NEAR(e[k]->erreurtype, g.estimations[k].erreurtype, 1e-7);
        EXPECT_NEAR(e[k]->bas, g.estimations[k].bas, 1e-6);
        EXPECT_NEAR(e[k]->haut, g.estimations[k].haut, 1e-6);
    }
    EXPECT_NEAR(d.ecarttype, g.ecarttype(), 1e-9);
    double syy = 0, moyenne = 0;
    for (const QPointF& p : points)
        moyenne += p.y() / double(points.size());
    for (const QPointF& p : points)
        syy += (p.y() - moyenne) * (p.y() - moyenne);
    EXPECT_NEAR(d.r2, 1 - g.sommecarres / syy, 1e-12);
    ASSERT_EQ(d.residus.size(), points.size());
    EXPECT_NEAR(d.residus[2], 0.29 - d.en(2), 1e-15);
}

TEST(DroiteAjustee, NoLineWithoutAResidualOrTwoDistinctAbscissas) {
    EXPECT_FALSE(ajustedroite({{0, 1}, {1, 2}}).valide);
    EXPECT_FALSE(ajustedroite({{2, 1}, {2, 2}, {2, 3}}).valide);
    EXPECT_TRUE(ajustedroite({{0, 1}, {1, 2}, {2, 3}}).valide);
}

// Exact probabilities of so few runs, counted by hand over every arrangement of the signs.
TEST(TestSuites, ExactProbabilityOfSoFewRuns) {
    struct Cas {
        std::vector<double> residus;
        int suites, positifs, negatifs;
        double p;
    };
    const std::vector<Cas> cas{
        // 2 and 2 in two runs: ++-- or --++ among the 6 arrangements.
        {{1, 1, -1, -1}, 2, 2, 2, 2.0 / 6},
        {{1, -1, 1, -1}, 4, 2, 2, 1},
        // 5 and 6 in three runs: 2 arrangements in two runs, 9 in three, among 462.
        {{1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1}, 2, 5, 6, 2.0 / 462},
        {{1, 1, -1, -1, -1, -1, -1, -1, 1, 1, 1}, 3, 5, 6, 11.0 / 462},
        // Four runs add 2 x 4 x 5 arrangements.
        {{1, 1, -1, -1, -1, 1, 1, 1, -1, -1, -1}, 4, 5, 6, 51.0 / 462},
        // A zero residual takes no side.
        {{1, 0, 1, -1, -1}, 2, 2, 2, 2.0 / 6},
        // One side only: nothing to test.
        {{1, 2, 3}, 1, 3, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.suites);
        const TestSuites t = testsuites(c.residus);
        EXPECT_EQ(t.suites, c.suites);
        EXPECT_EQ(t.positifs, c.positifs);
        EXPECT_EQ(t.negatifs, c.negatifs);
        EXPECT_NEAR(t.p, c.p, 1e-12);
    }
}

// Points about a line, with a fixed pattern of small errors that changes sign often.
std::vector<PointBalayage> droite(double pente, double ordonnee, auto courbure) {
    const double erreurs[] = {0.01,  -0.012, 0.008, -0.01,  0.011, -0.009,
                              0.012, -0.011, 0.009, -0.008, 0.01};
    std::vector<PointBalayage> p;
    for (int e = 0; e <= 10; ++e)
        p.push_back({double(e), pente * e + ordonnee + courbure(e) + erreurs[e]});
    return p;
}

TEST(AnalyseEnzyme, VerdictAndItsReason) {
    struct Cas {
        const char* nom;
        std::vector<PointBalayage> points;
        RaisonNonProportionnelle raison;
    };
    const auto aucune = [](int) { return 0.0; };
    // A velocity that stays at zero until the enzyme outweighs a fixed loss, then rises: the
    // line through it cuts the axis below zero, and its residuals run in long stretches.
    const auto seuil = [](int e) { return e < 3 ? 0.13 * (3 - e) : 0.0; };
    // A bend whose line still passes through zero: its residuals fall in three runs, six above
    // the line and five below, fewer than chance gives 2.4 % of the time.
    const auto courbe = [](int e) { return 0.1 * std::abs(e - 5) - 0.27; };
    const std::vector<Cas> cas{
        {"proportional", droite(0.13, 0, aucune), RaisonNonProportionnelle::aucune},
        {"an offset", droite(0.13, -0.2, aucune), RaisonNonProportionnelle::ordonnee},
        {"a threshold", droite(0.13, -0.39, seuil), RaisonNonProportionnelle::lesdeux},
        {"a bend", droite(0.13, 0, courbe), RaisonNonProportionnelle::tendance},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const AnalyseEnzyme a = analyseenzyme(c.points);
        ASSERT_TRUE(a.droite.valide);
        EXPECT_EQ(a.raison, c.raison);
        EXPECT_EQ(a.proportionnelle(), c.raison == RaisonNonProportionnelle::aucune);
    }
}

// The verdict's two tests share its 5 % risk: an intercept whose 95 % interval just leaves out
// 0 but whose 97.5 % interval holds it is no reason, and one beyond both is.
TEST(AnalyseEnzyme, TheInterceptIsJudgedAtTheVerdictsOwnLevel) {
    // Residuals +e, -e, -e, +e leave the line through 0.1 x + b unchanged: the intercept's
    // standard error is e sqrt(2 (1/4 + 1.5^2/5)) = 1.1832 e, with two degrees of freedom
    // (t = 4.303 at 95 %, 6.205 at 97.5 %).
    const double e = 0.01;
    const std::pair<double, bool> cas[] = {{5 * 1.1832 * e, true}, {7 * 1.1832 * e, false}};
    for (const auto& [ordonnee, proportionnelle] : cas) {
        const std::vector<PointBalayage> points{{0, ordonnee + e},
                                                {1, 0.1 + ordonnee - e},
                                                {2, 0.2 + ordonnee - e},
                                                {3, 0.3 + ordonnee + e}};
        const AnalyseEnzyme a = analyseenzyme(points);
        ASSERT_TRUE(a.droite.valide);
        EXPECT_GT(a.droite.ordonnee.bas, 0) << "the 95 % interval leaves out 0";
        EXPECT_EQ(a.proportionnelle(), proportionnelle) << ordonnee;
        EXPECT_EQ(a.ordonneeverdict.valeur, a.droite.ordonnee.valeur);
    }
}

TEST(AnalyseEnzyme, TooFewPointsGiveNoVerdict) {
    const AnalyseEnzyme a = analyseenzyme({{0, 0}, {1, 0.1}});
    EXPECT_FALSE(a.droite.valide);
    EXPECT_FALSE(a.proportionnelle());
}

// Without noise the model's enzyme sweeps: Amylase's velocity is its amount times a constant,
// Hexokinase's with Glucose 6P loses a fixed amount and stays at zero below it.
TEST(AnalyseEnzyme, TheModelsOwnSweeps) {
    auto p = std::make_unique<Programme>();
    const int k = test::balayage(*p, ModeRepresentation::vitesseenzyme,
                                 {amylase, amidon, aucune, 0, 70, 37, 5, 0});
    const AnalyseEnzyme a =
        analyseenzyme(pointsbalayage(p->mesures, ModeRepresentation::vitesseenzyme, k));
    ASSERT_EQ(a.points.size(), 11u);
    // Vm = enzyme x 1.2 x f(37) / 5 at pH 7, times 50 / (55 + 50).
    const double fb37 = (std::exp(0.056 * 37) - 1) / 6;
    EXPECT_NEAR(a.droite.pente.valeur, 1.2 * fb37 / 5 * 50 / 105, 1e-6);
    EXPECT_NEAR(a.droite.ordonnee.valeur, 0, 1e-6);
    EXPECT_NEAR(a.droite.r2, 1, 1e-9);

    const int h = test::balayage(*p, ModeRepresentation::vitesseenzyme,
                                 {hexokinase, glucose, glucose6p, 0, 75, 37, 5, 5});
    const AnalyseEnzyme b =
        analyseenzyme(pointsbalayage(p->mesures, ModeRepresentation::vitesseenzyme, h));
    EXPECT_FALSE(b.proportionnelle());
    EXPECT_LT(b.droite.ordonnee.haut, 0);
}

} // namespace
} // namespace orvane
