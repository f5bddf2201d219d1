// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace orvane {
namespace {

// A new Programme for each test, so the noise generator, model and store start the same every
// time.
class CalculTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pH tables are filled before vmphtemp, which is handed p->tableph.
        initialisetablesph(p->tableph);
        // Seed 42 makes every noisy run in these tests repeat exactly from one execution to the
        // next.
        p->alea.initialise(42);
        p->modele.temperature = 37;
        p->modele.specificite = 1;
        // Builds p->modele for these conditions. regledepas and vitesseinitiale then read that
        // model to give the expected values.
        vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, p->reglages, p->tableph, p->modele);
        // Runs write into slot 0.
        p->mesures.numexp = 0;
    }

    void activebruit(float amplitude) {
        p->reglages.simulealea = true;
        p->reglages.amplitudealea = amplitude;
    }

    // Sample n of experiment slot k, read straight from the store.
    float valeur(int n, int k = 0) const { return p->mesures.tabvaleur[n][k]; }

    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    Curseurs curseurs;
};

TEST_F(CalculTest, InstantaneousRunFollowsTheStepRuleInSinglePrecision) {
    // With the default sliders the run starts at 50 and stores samples 0 to 360.
    executioninstantanee(*p, curseurs);
    EXPECT_EQ(p->mesures.dernierpoint[0], 360);
    EXPECT_EQ(valeur(0), 50.0f);
    EXPECT_NEAR(valeur(1), 49.3, 0.05);
    for (int n = 1; n <= 360; ++n) {
        // Each sample is the previous stored sample stepped once in double and then rounded to
        // float. For example, 50 steps to about 49.3.
        ASSERT_EQ(valeur(n), float(regledepas(valeur(n - 1), p->modele))) << n;
        ASSERT_EQ(p->mesures.tabtemperature[n][0], 37);
        ASSERT_EQ(p->mesures.tabph[n][0], 7.0f);
        ASSERT_EQ(p->mesures.tabenzyme[n][0], 5);
        ASSERT_EQ(p->mesures.tabsubstrat[n][0], 50);
    }
    EXPECT_LT(valeur(360), 5.0f);
}

TEST_F(CalculTest, TimedSamplesMatchTheInstantaneousRunWithoutNoise) {
    executioninstantanee(*p, curseurs);
    // Slot 1 receives the timed samples, so they can be compared with slot 0.
    p->mesures.numexp = 1;
    for (int n = 0; n <= 360; ++n)
        calculeechantillon(*p, n, curseurs);
    for (int n = 0; n <= 360; ++n)
        ASSERT_EQ(valeur(n, 1), valeur(n, 0)) << n;
}

TEST_F(CalculTest, SampleZeroCarriesNoiseOnlyInTheInstantaneousRun) {
    activebruit(0.1f);
    // The timed sample 0 returns the slider's 50 untouched. The instantaneous run adds noise to
    // sample 0: at amplitude 0.1 that is within ±0.5.
    EXPECT_EQ(calculeechantillon(*p, 0, curseurs), 50.0f);
    executioninstantanee(*p, curseurs);
    EXPECT_NE(valeur(0), 50.0f);
    EXPECT_NEAR(valeur(0), 50.0, 0.5);
}

TEST_F(CalculTest, NoiseStaysWithinItsAmplitudeOfTheNoiselessStep) {
    activebruit(0.01f);
    executioninstantanee(*p, curseurs);
    for (int n = 1; n <= 360; ++n) {
        const double attendu = regledepas(valeur(n - 1), p->modele);
        // Amplitude 0.01 means a spread of 10 × 0.01 = 0.1, so ±0.05. The 1e-5 allows for
        // single-precision rounding.
        ASSERT_LE(std::abs(valeur(n) - attendu), 0.05 + 1e-5) << n;
    }
}

// The noise is uniform over [-h, h): its extremes reach close to both ends, its mean is near 0
// and its standard deviation is 2h / sqrt(12). Thousands of seeded samples tell an amplitude
// from one ten times smaller or larger, and a shifted noise from a centred one.
void verifiebruit(const std::vector<double>& ecarts, double h) {
    // Fewer deviations would not resolve the 10 % tolerances below.
    ASSERT_GE(ecarts.size(), 3000u);
    double min = ecarts[0], max = ecarts[0], somme = 0;
    for (double e : ecarts) {
        min = std::min(min, e);
        max = std::max(max, e);
        somme += e;
    }
    const double moyenne = somme / double(ecarts.size());
    double carres = 0;
    for (double e : ecarts)
        carres += (e - moyenne) * (e - moyenne);
    // Sample standard deviation, dividing by n - 1.
    const double ecarttype = std::sqrt(carres / double(ecarts.size() - 1));
    const double tolerance = 1e-5; // the stored values are single precision
    EXPECT_LE(max, h + tolerance) << "spread above +" << h;
    EXPECT_GE(min, -h - tolerance) << "spread below -" << h;
    // With thousands of uniform draws, both extremes should pass 90 % of h. A noise ten times too
    // small never gets there.
    EXPECT_GT(max, 0.9 * h) << "spread never reaches +" << h;
    EXPECT_LT(min, -0.9 * h) << "spread never reaches -" << h;
    EXPECT_LT(std::abs(moyenne), 0.05 * h) << "noise not centred";
    // For h = 0.05 the expected standard deviation is 0.1 / sqrt(12), about 0.0289, accepted
    // within 10 %.
    EXPECT_NEAR(ecarttype, 2 * h / std::sqrt(12.0), 0.1 * 2 * h / std::sqrt(12.0));
}

// Substrate samples: the noise of each step, measured from the noiseless step of the stored
// previous sample, spreads over ten times `amplitudealea` (±0.05 g/l for 0.01).
TEST_F(CalculTest, SubstrateNoiseSpreadsOverTenTimesTheAmplitudeOnBothSides) {
    for (float amplitude : {0.01f, 0.1f}) {
        SCOPED_TRACE(amplitude);
        activebruit(amplitude);
        std::vector<double> ecarts;
        // Ten seeded runs of 361 samples give 3610 deviations, above the 3000 required.
        for (int essai = 0; essai < 10; ++essai) {
            executioninstantanee(*p, curseurs);
            // Sample 0 is measured from the 50 it would hold without noise.
            ecarts.push_back(double(valeur(0)) - 50);
            for (int n = 1; n <= 360; ++n)
                ecarts.push_back(double(valeur(n)) - regledepas(valeur(n - 1), p->modele));
        }
        // h is 10 × amplitude / 2: 0.05 for 0.01 and 0.5 for 0.1.
        verifiebruit(ecarts, 10 * double(amplitude) / 2);
    }
}

// Sweep points: the velocity noise spreads over `amplitudealea` itself (±0.05 for 0.1).
TEST_F(CalculTest, VelocityNoiseSpreadsOverTheAmplitudeOnBothSides) {
    // The noiseless velocity at substrate 50, used as the centre of every draw.
    const double vitesse = vitesseinitiale(50, p->modele);
    for (float amplitude : {0.01f, 0.1f}) {
        SCOPED_TRACE(amplitude);
        activebruit(amplitude);
        std::vector<double> ecarts;
        // The sample index cycles over 0 to 600 while the 4000 draws are taken.
        for (int essai = 0; essai < 4000; ++essai)
            ecarts.push_back(double(stockevitesse(*p, essai % 601, vitesse, curseurs)) - vitesse);
        // h is amplitude / 2: 0.005 for 0.01 and 0.05 for 0.1.
        verifiebruit(ecarts, double(amplitude) / 2);
    }
}

TEST_F(CalculTest, NoSubstrateStaysAtZeroUnlessNoiseMovesIt) {
    // With substrate 0 and no noise, every step keeps each sample at exactly 0.
    curseurs.substrat = 0;
    executioninstantanee(*p, curseurs);
    for (int n = 0; n <= 360; ++n)
        ASSERT_EQ(valeur(n), 0.0f);

    activebruit(0.1f);
    executioninstantanee(*p, curseurs);
    bool negatif = false;
    for (int n = 0; n <= 360; ++n) {
        ASSERT_TRUE(std::isfinite(valeur(n)));
        // Noise around 0 drives some samples below zero, so stored substrate is not held at or
        // above 0.
        negatif |= valeur(n) < 0;
    }
    EXPECT_TRUE(negatif);
}

TEST_F(CalculTest, WithoutSpecificityTheSubstrateStaysConstant) {
    // With specificity 0 the step consumes nothing, so every timed sample after sample 0 stays at
    // the slider's 50.
    p->modele.specificite = 0;
    calculeechantillon(*p, 0, curseurs);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(calculeechantillon(*p, n, curseurs), 50.0f);
}

TEST_F(CalculTest, TimedSamplesRecordTheConditionsInForce) {
    calculeechantillon(*p, 0, curseurs);
    p->modele.temperature = 45;
    // The pH slider's 85 is stored as 8.5 in tabph. The temperature, enzyme and other-molecule
    // values are stored as given.
    const Curseurs changes{45, 85, 8, 50, 3};
    calculeechantillon(*p, 1, changes);
    EXPECT_EQ(p->mesures.tabtemperature[1][0], 45);
    EXPECT_EQ(p->mesures.tabph[1][0], 8.5f);
    EXPECT_EQ(p->mesures.tabenzyme[1][0], 8);
    EXPECT_EQ(p->mesures.tabautremol[1][0], 3);
}

TEST_F(CalculTest, ReusedSlotKeepsOlderSamplesBeyondItsOwnEnd) {
    executioninstantanee(*p, curseurs);
    const float ancien = valeur(200);
    // Cutting the end back to 0 and rewriting only samples 0 to 10 leaves rows past 10 untouched.
    // Sample 200 keeps its value from the first run.
    p->mesures.dernierpoint[0] = 0;
    curseurs.substrat = 80;
    for (int n = 0; n <= 10; ++n)
        calculeechantillon(*p, n, curseurs);
    EXPECT_EQ(valeur(0), 80.0f);
    EXPECT_EQ(valeur(200), ancien);
}

TEST_F(CalculTest, SweepPointsGetVelocityWideNoise) {
    const double vitesse = vitesseinitiale(50, p->modele);
    // Without noise the stored velocity is the computed one rounded to float.
    EXPECT_EQ(stockevitesse(*p, 3, vitesse, curseurs), float(vitesse));
    activebruit(0.1f);
    for (int i = 0; i < 200; ++i) {
        const float v = stockevitesse(*p, i, vitesse, curseurs);
        // Amplitude 0.1 gives ±0.05 around the velocity, plus 1e-6 for float rounding.
        ASSERT_GE(v, float(vitesse - 0.05 - 1e-6));
        ASSERT_LE(v, float(vitesse + 0.05 + 1e-6));
    }
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// No settings a user can reach make a step leave the float range, but a stored sample must
// never become infinite: the file could not carry it.
TEST_F(CalculTest, StoredSamplesStayWithinTheFloatRange) {
    // Vm = 1e39 is above the largest float, about 3.4e38, so the first step from 50 leaves the
    // float range downward.
    p->modele.Vm = 1e39;
    activebruit(0.1f);
    executioninstantanee(*p, curseurs);
    // That sample is stored as the lowest finite float instead of negative infinity.
    EXPECT_EQ(valeur(1), -std::numeric_limits<float>::max());
    for (int n = 0; n <= 360; ++n)
        ASSERT_TRUE(std::isfinite(valeur(n))) << n;
}

} // namespace
} // namespace orvane
