// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/modelesinhibition.h"
#include "analysis/textesinhibition.h"
#include "support/tubesinhibition.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The regularised incomplete beta I_x(a, b) by its continued fraction (modified Lentz), written
// out apart from the library the program uses.
double betaincomplete(double x, double a, double b) {
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (x > (a + 1) / (a + b + 2))
        return 1 - betaincomplete(1 - x, b, a);
    const double tiny = 1e-300;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    d = 1 / (std::abs(d) < tiny ? tiny : d);
    double h = d;
    for (int m = 1; m < 1000; ++m) {
        for (const double numerateur :
             {m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
              -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))}) {
            d = 1 + numerateur * d;
            d = 1 / (std::abs(d) < tiny ? tiny : d);
            c = 1 + numerateur / c;
            c = std::abs(c) < tiny ? tiny : c;
            h *= c * d;
        }
        if (std::abs(c * d - 1) < 1e-15)
            break;
    }
    const double logfacteur =
        std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    return std::exp(logfacteur) * h / a;
}

// P(F > f) on (d1, d2) degrees of freedom.
double queuef(double f, int d1, int d2) {
    return betaincomplete(d2 / (d2 + d1 * f), d2 / 2.0, d1 / 2.0);
}

TEST(ModelesInhibitionF, TheProbabilityOfAnFMatchesTheIncompleteBeta) {
    // F = 5 on 1 and 44: 0.030467, by integrating Student's t density on 44 degrees of freedom.
    EXPECT_NEAR(probabilitef(5, 1, 44), 0.030467, 2e-6);
    EXPECT_NEAR(queuef(5, 1, 44), 0.030467, 2e-6);
    for (const double f : {0.3, 1.0, 2.5, 5.0, 12.0})
        for (const auto& [d1, d2] : {std::pair{1, 44}, {2, 44}, {3, 10}, {5, 7}, {12, 36}}) {
            SCOPED_TRACE(testing::Message() << "F " << f << " on " << d1 << ", " << d2);
            const double attendue = queuef(f, d1, d2);
            EXPECT_NEAR(probabilitef(f, d1, d2), attendue, 1e-9 + 1e-7 * attendue);
        }
    EXPECT_EQ(probabilitef(0, 1, 44), 1);
}

// Sums of squares whose differences and references each count per degree of freedom: a
// model's 0.5 more on one parameter against a reference's 4.4 on 44 is an F of 5.
TEST(ModelesInhibitionF, EachSumOfSquaresIsTakenPerDegreeOfFreedom) {
    const struct {
        double sommecarres;
        int ecart;
        double reference;
        int degres;
        double f;
    } cas[] = {
        {4.9, 1, 4.4, 44, 5},   // a model against the mixed one
        {5.4, 2, 4.4, 44, 5},   // two parameters more
        {0.49, 1, 0.44, 44, 5}, // the same on a scale of a tenth
        {1.6, 3, 1.0, 10, 2},   // a lack of fit against the separate curves
        {3.0, 1, 4.4, 44, 0},   // a reference with more residuals than the model: no F
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.sommecarres << " - " << c.reference);
        const TestF t = testf(c.sommecarres, c.ecart, c.reference, c.degres);
        EXPECT_NEAR(t.f, c.f, 1e-9);
        EXPECT_NEAR(t.p, c.f > 0 ? queuef(c.f, c.ecart, c.degres) : 1, 1e-9);
    }
    EXPECT_NEAR(testf(4.9, 1, 4.4, 44).p, 0.030467, 2e-6);
}

// Noiseless tubes of a textbook inhibitor leave residuals of rounding only: a lack-of-fit test on
// them would weigh one rounding error against another. An exact fit is the best fit, never a
// bad one; glucose 6P, whose Vm loses a fixed share per unit, stays described by none.
TEST(ModelesInhibitionF, AnExactFitIsNeverCalledBad) {
    for (const test::Inhibiteur* inh :
         {&test::tlcctrypsine, &test::glycerolhexokinase, &test::inhibiteurc}) {
        SCOPED_TRACE(inh->nom);
        const EtudeInhibition e = test::etudesansbruit(*inh, {0, 3, 6, 10});
        EXPECT_EQ(e.classe, ClasseInhibition::competitive);
        EXPECT_TRUE(e.modeles.de(ModeleInhibition::competitif).exact);
        EXPECT_FALSE(e.modeles.tousmauvais);
        EXPECT_TRUE(textetousmauvais(e).isEmpty()) << textetousmauvais(e).toStdString();
    }
    const EtudeInhibition g6p = test::etudesansbruit(test::glucose6phexokinase, {0, 3, 6, 10});
    EXPECT_TRUE(g6p.modeles.tousmauvais);
    for (const AjustementGlobal& a : g6p.modeles.ajustements)
        EXPECT_FALSE(a.exact) << int(a.modele);
}

} // namespace
} // namespace orvane
