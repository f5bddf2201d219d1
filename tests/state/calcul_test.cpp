#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace orvane {
namespace {

class CalculTest : public ::testing::Test {
  protected:
    void SetUp() override {
        initialisetablesph(p->tableph);
        p->alea.initialise(42);
        p->modele.temperature = 37;
        p->modele.specificite = 1;
        vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, p->reglages, p->tableph, p->modele);
        p->mesures.numexp = 0;
    }

    void activebruit(float amplitude) {
        p->reglages.simulealea = true;
        p->reglages.amplitudealea = amplitude;
    }

    float valeur(int n, int k = 0) const { return p->mesures.tabvaleur[n][k]; }

    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    Curseurs curseurs;
};

TEST_F(CalculTest, InstantaneousRunFollowsTheStepRuleInSinglePrecision) {
    executioninstantanee(*p, curseurs);
    EXPECT_EQ(p->mesures.dernierpoint[0], 360);
    EXPECT_EQ(valeur(0), 50.0f);
    EXPECT_NEAR(valeur(1), 49.3, 0.05);
    for (int n = 1; n <= 360; ++n) {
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
    p->mesures.numexp = 1;
    for (int n = 0; n <= 360; ++n)
        calculeechantillon(*p, n, curseurs);
    for (int n = 0; n <= 360; ++n)
        ASSERT_EQ(valeur(n, 1), valeur(n, 0)) << n;
}

TEST_F(CalculTest, SampleZeroCarriesNoiseOnlyInTheInstantaneousRun) {
    activebruit(0.1f);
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
        ASSERT_LE(std::abs(valeur(n) - attendu), 0.05 + 1e-5) << n;
    }
}

TEST_F(CalculTest, NoSubstrateStaysAtZeroUnlessNoiseMovesIt) {
    curseurs.substrat = 0;
    executioninstantanee(*p, curseurs);
    for (int n = 0; n <= 360; ++n)
        ASSERT_EQ(valeur(n), 0.0f);

    activebruit(0.1f);
    executioninstantanee(*p, curseurs);
    bool negatif = false;
    for (int n = 0; n <= 360; ++n) {
        ASSERT_TRUE(std::isfinite(valeur(n)));
        negatif |= valeur(n) < 0;
    }
    EXPECT_TRUE(negatif);
}

TEST_F(CalculTest, WithoutSpecificityTheSubstrateStaysConstant) {
    p->modele.specificite = 0;
    calculeechantillon(*p, 0, curseurs);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(calculeechantillon(*p, n, curseurs), 50.0f);
}

TEST_F(CalculTest, TimedSamplesRecordTheConditionsInForce) {
    calculeechantillon(*p, 0, curseurs);
    p->modele.temperature = 45;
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
    p->mesures.dernierpoint[0] = 0;
    curseurs.substrat = 80;
    for (int n = 0; n <= 10; ++n)
        calculeechantillon(*p, n, curseurs);
    EXPECT_EQ(valeur(0), 80.0f);
    EXPECT_EQ(valeur(200), ancien);
}

TEST_F(CalculTest, SweepPointsGetVelocityWideNoise) {
    const double vitesse = vitesseinitiale(50, p->modele);
    EXPECT_EQ(stockevitesse(*p, 3, vitesse, curseurs), float(vitesse));
    activebruit(0.1f);
    for (int i = 0; i < 200; ++i) {
        const float v = stockevitesse(*p, i, vitesse, curseurs);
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
    p->modele.Vm = 1e39;
    activebruit(0.1f);
    executioninstantanee(*p, curseurs);
    EXPECT_EQ(valeur(1), -std::numeric_limits<float>::max());
    for (int n = 0; n <= 360; ++n)
        ASSERT_TRUE(std::isfinite(valeur(n))) << n;
}

} // namespace
} // namespace orvane
