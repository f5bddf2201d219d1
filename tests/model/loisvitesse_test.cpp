// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/aleatoire.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace orvane {
namespace {

// Km is 55 and Vm is 1.2 × (e^(0.056·37) − 1) / 6. Since e^2.072 ≈ 7.94, Vm ≈ 1.2 × 6.94 / 6 ≈
// 1.39.
EtatModele amylaseexemple() {
    EtatModele e;
    e.Km = 55;
    e.Vm = 1.2 * (std::exp(0.056 * 37) - 1) / 6;
    e.specificite = 1;
    return e;
}

// Vm is 1 and specificity is full. The allo constants are fixed except the last two, beta and
// gamma, which the tests vary.
EtatModele allosterique(double beta, double gamma) {
    EtatModele e;
    e.Vm = 1;
    e.specificite = 1;
    e.allo = {25, 4, 10000, 2.5, 5, beta, gamma};
    return e;
}

TEST(RegleDePas, WorkedExampleAndSpecificity) {
    EtatModele e = amylaseexemple();
    // One step removes the initial rate Vm·S/(Km+S): 50 − 1.39 × 50 / 105 ≈ 50 − 0.66 = 49.34.
    EXPECT_NEAR(regledepas(50, e), 50 - e.Vm * 50 / 105, 1e-12);
    EXPECT_NEAR(regledepas(50, e), 49.3, 0.05);
    EXPECT_EQ(regledepas(0, e), 0);
    e.specificite = 0;
    // With specificity 0 the step leaves the quantity unchanged.
    EXPECT_EQ(regledepas(50, e), 50);
}

TEST(RegleDePas, NegativeValuesArePulledBackTowardZero) {
    const EtatModele e = amylaseexemple();
    const double s = regledepas(-0.2, e);
    EXPECT_GT(s, -0.2);
    EXPECT_LT(s, 0);
}

// Km 5 and S −5 make Km + S zero. The step must then return S unchanged rather than divide by
// zero.
TEST(RegleDePas, ZeroDenominatorStaysFinite) {
    EtatModele e = amylaseexemple();
    e.Km = 5;
    const double s = regledepas(-5, e);
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_EQ(s, -5);
}

TEST(VitesseInitiale, WorkedExampleAndEdges) {
    EtatModele e = amylaseexemple();
    // This is the same 1.39 × 50 / 105 ≈ 0.66 that one step takes away.
    EXPECT_NEAR(vitesseinitiale(50, e), 0.66, 0.005);
    EXPECT_EQ(vitesseinitiale(0, e), 0);
    e.Km = 0;
    // Km 0 with S 0 would give 0 / 0, yet the result must still be 0.
    EXPECT_EQ(vitesseinitiale(0, e), 0);
    e.specificite = 0;
    EXPECT_EQ(vitesseinitiale(50, e), 0);
}

TEST(VitesseAllosterique, SigmoidShiftedByEffectors) {
    const EtatModele sans = allosterique(0, 0);
    EXPECT_EQ(vitesseallosterique(0, sans), 0);
    EXPECT_LT(vitesseallosterique(50, sans), 0.01);
    EXPECT_GT(vitesseallosterique(600, sans), 0.9);
    // Steepest rise inside 100 to 300 g/l: a sigmoid, not a hyperbola.
    EXPECT_GT(vitesseallosterique(300, sans) - vitesseallosterique(100, sans),
              vitesseallosterique(100, sans) - vitesseallosterique(0, sans) + 0.3);

    // gamma 2 raises the curve at every tested quantity, and beta 1 lowers it.
    const EtatModele valine = allosterique(0, 2);
    const EtatModele isoleucine = allosterique(1, 0);
    for (int s : {50, 100, 150, 200, 300}) {
        SCOPED_TRACE(s);
        EXPECT_GT(vitesseallosterique(s, valine), vitesseallosterique(s, sans));
        EXPECT_LT(vitesseallosterique(s, isoleucine), vitesseallosterique(s, sans));
    }
}

// Threonine deaminase on threonine at pH 7, 37 degrees and enzyme 5 (Vm 1.15678), with 5 units
// of each effector: values worked out by hand from the concerted model, exponent n included.
TEST(VitesseAllosterique, WorkedValuesWithEachEffector) {
    struct Cas {
        int autremol;
        int s;
        double attendu;
    };
    const Cas cas[] = {
        {aucune, 50, 0.00619643},      {aucune, 100, 0.0544368},     {aucune, 200, 0.407364},
        {aucune, 400, 0.972319},       {valine, 50, 0.305523},       {valine, 100, 0.772778},
        {valine, 200, 1.00926},        {valine, 400, 1.08713},       {isoleucine, 50, 0.000390216},
        {isoleucine, 100, 0.00360088}, {isoleucine, 200, 0.0405038}, {isoleucine, 400, 0.373406},
    };
    TablesPh tables{};
    initialisetablesph(tables);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "other molecule " << c.autremol << ", S " << c.s);
        EntreesModele e;
        e.enzyme = threoninedesaminase;
        e.substrat = threonine;
        e.autremol = c.autremol;
        e.autremolqte = c.autremol == aucune ? 0 : 5;
        EtatModele etat;
        etat.specificite = 1;
        // vmphtemp fills the model state from the inputs, the default settings and the pH tables,
        // so the tables are initialised before the loop.
        vmphtemp(e, Reglages{}, tables, etat);
        // The tolerance is relative, 1e-5 of each expected value, so the tiny isoleucine values
        // get an equally tight bound.
        EXPECT_NEAR(vitesseallosterique(c.s, etat), c.attendu, c.attendu * 1e-5);
    }
}

TEST(VitesseAllosterique, UnsetConstantsGiveZeroNotNaN) {
    EtatModele e;
    e.Vm = 1;
    e.specificite = 1;
    // A default state leaves the allosteric constants unset, and the rate must come out 0 rather
    // than NaN.
    EXPECT_EQ(vitesseallosterique(100, e), 0);
}

TEST(Bruit, UniformWithinHalfTheAmplitude) {
    // r = 0 gives the lowest value, 10 minus half of 0.1. r = 0.5 gives the value itself.
    EXPECT_DOUBLE_EQ(bruit(10, 0.1, 0.0f), 10 - 0.05);
    EXPECT_DOUBLE_EQ(bruit(10, 0.1, 0.5f), 10);
    // A fixed seed makes the 10000 draws repeat on every run. Each draw must stay within [9.95,
    // 10.05).
    Aleatoire alea(7);
    for (int i = 0; i < 10000; ++i) {
        const double v = bruit(10, 0.1, alea.tire());
        ASSERT_GE(v, 10 - 0.05);
        ASSERT_LT(v, 10 + 0.05);
    }
}

// The same seed gives the same sequence and a neighbouring seed gives a different one. At least
// 4901 of the 5000 draws must be distinct.
TEST(Aleatoire, UnitIntervalAndReproducibleFromTheSeed) {
    Aleatoire a(1234), b(1234), c(1235);
    std::set<float> vus;
    bool differe = false;
    for (int i = 0; i < 5000; ++i) {
        const float x = a.tire();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.tire());
        differe |= x != c.tire();
        vus.insert(x);
    }
    EXPECT_TRUE(differe);
    EXPECT_GT(vus.size(), 4900u);
}

} // namespace
} // namespace orvane
