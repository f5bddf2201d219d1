// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "support/fenetretest.h"

#include <cmath>

namespace orvane {
namespace {

// v(i, k) reads the value at x index i of experiment k; balaye picks a mode from its menu and runs
// one experiment in it.
class ModesTest : public test::FenetreTest {
  protected:
    float v(int i, int k = 0) { return mesures().tabvaleur[i][k]; }
    void balaye(QAction* mode) {
        mode->trigger();
        demarre();
    }
};

// Each sweep greys out the slider of the variable it sweeps; substrate against time (code 0) greys
// out none.
TEST_F(ModesTest, EachModeSetsItsBoundsCaptionsAndDisabledGroup) {
    struct BornesDefaut {
        int16_t xmin, xmax, ymin, ymax;
    };
    struct Cas {
        QAction* action;
        int mode;
        BornesDefaut bornes;
        const char* x;
        const char* y;
        QSlider* grise;
    };
    const Cas cas[] = {
        {m().mnuvitemperature,
         1,
         {5, 90, 0, 4},
         "température (°C)",
         "vitesse initiale",
         c().hscrtemperature},
        {m().mnuviph, 2, {0, 140, 0, 4}, "pH", "vitesse initiale", c().hscrph},
        {m().mnuvienzyme, 3, {0, 10, 0, 5}, "Enzyme (UA)", "vitesse initiale", c().hscrenzyme},
        {m().mnuvisubstrat,
         4,
         {0, 600, 0, 4},
         "substrat (g/l)",
         "vitesse initiale",
         c().hscsubstrat},
        {m().mnusubstrattemps, 0, {0, 360, 0, 50}, "temps", "Substrat (g/l)", nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.mode);
        k.action->trigger();
        EXPECT_TRUE(k.action->isChecked());
        EXPECT_EQ(codemode(mesures().moderepresentation), k.mode);
        EXPECT_EQ(mesures().xmin, k.bornes.xmin);
        EXPECT_EQ(mesures().xmax, k.bornes.xmax);
        EXPECT_EQ(mesures().ymin, k.bornes.ymin);
        EXPECT_EQ(mesures().ymax, k.bornes.ymax);
        EXPECT_EQ(fenetre->cadregraphique()->lblaxetemps()->text(), QString::fromUtf8(k.x));
        EXPECT_EQ(fenetre->cadregraphique()->lblordonnees()->text(), QString::fromUtf8(k.y));
        for (QSlider* s : {c().hscrtemperature, c().hscrph, c().hscrenzyme, c().hscsubstrat})
            EXPECT_EQ(s->isEnabled(), s != k.grise);
        EXPECT_TRUE(c().sldautremol->isEnabled());
    }
}

// Picking the mode already in use still wipes the experiments (numexp -1) and resets the pH slider
// to 70 and the enzyme slider to 5.
TEST_F(ModesTest, ChoosingTheCurrentModeStillClearsEverything) {
    balaye(m().mnuvienzyme);
    c().hscrph->setValue(40);
    choisitmode(m().mnuvienzyme);
    EXPECT_EQ(mesures().numexp, -1);
    EXPECT_EQ(c().hscrph->value(), 70);
    EXPECT_EQ(c().hscrenzyme->value(), 5);
}

TEST_F(ModesTest, ThreonineExistsOnlyInTheSubstrateSweep) {
    m().mnuvisubstrat->trigger();
    // The second trigger checks that choosing the substrate sweep twice adds Thréonine only once,
    // keeping ten entries.
    m().mnuvisubstrat->trigger();
    ASSERT_EQ(c().cbosubstrat->count(), 10);
    EXPECT_EQ(c().cbosubstrat->itemText(9), QStringLiteral("Thréonine"));
    c().cbosubstrat->setCurrentIndex(threonine);
    m().mnuviph->trigger();
    EXPECT_EQ(c().cbosubstrat->count(), 9);
    // Leaving the sweep removes the tenth entry, and a selection on it falls back to Amidon.
    EXPECT_EQ(c().cbosubstrat->currentText(), QStringLiteral("Amidon"));
    m().mnuvienzyme->trigger();
    EXPECT_EQ(c().cbosubstrat->count(), 9);
}

TEST_F(ModesTest, TemperatureSweepDenaturesAndLeavesTheSliderAtNinety) {
    p->reglages.tdenat[0] = 50; // as a variable denaturation setting could make it
    balaye(m().mnuvitemperature);
    // The x index equals degrees (tabtemperature[i] is i); with denaturation at 50, every point
    // from 51 to 90 is zero.
    EXPECT_EQ(mesures().dernierpoint[0], 90);
    EXPECT_EQ(c().hscrtemperature->value(), 90);
    EXPECT_TRUE(p->modele.denaturee);
    EXPECT_EQ(v(0), 0.0f);
    EXPECT_GT(v(50), 0.5f);
    for (int i = 51; i <= 90; ++i)
        EXPECT_EQ(v(i), 0.0f) << i;
    for (int i = 0; i <= 90; ++i)
        ASSERT_EQ(mesures().tabtemperature[i][0], i);
    // The substrate stays at its starting value of 50 throughout the temperature sweep.
    EXPECT_EQ(mesures().tabsubstrat[10][0], 50);
}

TEST_F(ModesTest, PhSweepStoresEveryTenthOfAUnit) {
    balaye(m().mnuviph);
    EXPECT_EQ(mesures().dernierpoint[0], 140);
    EXPECT_EQ(c().hscrph->value(), 140);
    for (int i = 0; i <= 140; ++i)
        ASSERT_FLOAT_EQ(mesures().tabph[i][0], float(i / 10.0));
    int sommet = 0;
    // The strict > keeps the first maximum, which must fall on index 70, pH 7.0.
    for (int i = 0; i <= 140; ++i)
        if (v(i) > v(sommet))
            sommet = i;
    EXPECT_EQ(sommet, 70);
}

TEST_F(ModesTest, EnzymeSweepStartsAtZeroVelocity) {
    balaye(m().mnuvienzyme);
    EXPECT_EQ(v(0), 0.0f);
    EXPECT_EQ(c().hscrenzyme->value(), 10);
    // With no enzyme the velocity is zero, and it is proportional to the enzyme amount, so 10
    // units give twice the velocity of 5.
    EXPECT_NEAR(v(10), 2 * v(5), 1e-6);
    c().hscrph->setValue(60);
    demarre();
    sauve(QStringLiteral("mode3-enzyme"));
}

TEST_F(ModesTest, SubstrateSweepIsAHyperbolaOrASigmoid) {
    balaye(m().mnuvisubstrat);
    EXPECT_EQ(c().hscsubstrat->value(), 100);
    EXPECT_EQ(mesures().tabsubstrat[600][0], 600);
    EXPECT_GT(v(50), 0.45 * v(600)); // Michaelis-Menten: half way by Km

    c().cboenzyme->setCurrentIndex(threoninedesaminase);
    c().cbosubstrat->setCurrentIndex(threonine);
    demarre();
    EXPECT_TRUE(p->modele.allosterie);
    EXPECT_EQ(c().hscsubstrat->value(), 0);
    // Experiment 1 is sigmoid: under 2% of its plateau at 50 and over half of it at 300.
    EXPECT_LT(v(50, 1), 0.02 * v(600, 1));
    EXPECT_GT(v(300, 1), 0.5 * v(600, 1));

    c().cboautremol->setCurrentIndex(valine);
    c().sldautremol->setValue(5);
    demarre();
    c().cboautremol->setCurrentIndex(isoleucine);
    demarre();
    // Experiment 2 (valine) lies above experiment 1 and experiment 3 (isoleucine) below it at each
    // of these substrate values.
    for (int s : {100, 150, 200}) {
        EXPECT_GT(v(s, 2), v(s, 1)) << s;
        EXPECT_LT(v(s, 3), v(s, 1)) << s;
    }
    sauve(QStringLiteral("mode4-sigmoids"));
}

TEST_F(ModesTest, CustomEnzymeBehindTheAllostericListsFollowsMichaelisMenten) {
    m().mnuvisubstrat->trigger();
    c().cboenzyme->setCurrentIndex(threoninedesaminase);
    c().cbosubstrat->setCurrentIndex(threonine);
    p->reglages.enzymecreee = true;
    demarre();
    EXPECT_EQ(mesures().numexp, 0);
    for (int i = 0; i <= 600; ++i)
        ASSERT_TRUE(std::isfinite(v(i))) << i;
    // Checked at S = 10 against Vm·S/(Km+S).
    EXPECT_NEAR(v(10), p->modele.Vm * 10 / (p->modele.Km + 10), 1e-5);
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Enzyme"));
}

TEST_F(ModesTest, SweepsAreRefusedInTheNumericViewAndBeyondTenExperiments) {
    m().mnuvienzyme->trigger();
    m().mnuvaleurs->trigger();
    // In the numeric view a sweep is refused with one message and no experiment is stored.
    demarre();
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte,
              QStringLiteral("Sélectionner substrat=f(temps) dans le menu Graphique"));
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane V3"));
    EXPECT_EQ(mesures().numexp, -1);

    m().mnugraphique->trigger();
    for (int i = 0; i < 10; ++i)
        demarre();
    // Clearing the calls after ten experiments (indices 0 to 9) leaves only the refusal of the
    // eleventh start to count.
    dialogues.appels.clear();
    demarre();
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane"));
    EXPECT_EQ(mesures().numexp, 9);
}

TEST_F(ModesTest, SweepNoiseStaysWithinHalfTheAmplitude) {
    p->reglages.simulealea = true;
    p->reglages.amplitudealea = 0.1f;
    balaye(m().mnuvienzyme);
    EXPECT_NE(v(0), 0.0f);
    // With no enzyme v(0) would be zero, so it is pure noise, bounded by half the 0.1 amplitude
    // plus a float margin.
    EXPECT_LE(std::abs(v(0)), 0.05f + 1e-6f);
}

} // namespace
} // namespace orvane
