// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/couleurs.h"
#include "support/fenetretest.h"

namespace orvane {
namespace {

// Two experiments are run, the second with hexokinase; curve 1 is then hidden, the sliders are
// moved off their defaults and colour 0 is changed, so each test can see what a clear resets.
class EffacementsTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
        c().cboenzyme->setCurrentIndex(hexokinase);
        demarre();
        mesures().courbeaffichee[1] = false;
        c().hscrtemperature->setValue(20);
        c().hscsubstrat->setValue(80);
        couleurs()[0] = QColor(0x56, 0x34, 0x12);
    }
    // Checks the defaults that a full clear restores: temperature 37 with its label, substrate 50,
    // and colour 0 from couleurscourbes.
    void slidersrevenus() {
        EXPECT_EQ(c().hscrtemperature->value(), 37);
        EXPECT_EQ(c().lbltemperature->text(), QStringLiteral("37"));
        EXPECT_EQ(c().hscsubstrat->value(), 50);
        EXPECT_EQ(couleurs()[0], couleurscourbes[0]);
    }
};

TEST_F(EffacementsTest, ClearAllEmptiesTheStoreButKeepsTheArrays) {
    // Read before clearing, to show that clearing leaves the value arrays as they are.
    const float ancien = mesures().tabvaleur[100][1];
    c().hscsubstrat->setValue(50);
    c().lblIPinterpolee->setText(QStringLiteral("x"));
    f().btnRAZ->click();
    // numexp is the index of the last stored experiment, so -1 means an empty store; here it falls
    // from 1.
    EXPECT_EQ(mesures().numexp, -1);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(mesures().dernierpoint[k], 0);
        EXPECT_TRUE(mesures().courbeaffichee[k]);
    }
    EXPECT_EQ(mesures().tabvaleur[100][1], ancien);
    EXPECT_EQ(mesures().nomenzyme[1], QStringLiteral("Hexokinase"));
    EXPECT_EQ(c().lbltemps->text(), QStringLiteral(" 0' 0\""));
    // The label shows 50, the substrate slider's value, replacing the "x" set before the clear.
    EXPECT_EQ(c().lblIPinterpolee->text(), QStringLiteral("50"));
    slidersrevenus();
}

TEST_F(EffacementsTest, ClearAllByShortcutOnAnEmptyStore) {
    touche(Qt::SHIFT | Qt::Key_Delete);
    EXPECT_EQ(mesures().numexp, -1);
    // Clearing an already empty store leaves numexp at -1.
    touche(Qt::SHIFT | Qt::Key_Delete);
    EXPECT_EQ(mesures().numexp, -1);
    slidersrevenus();
}

TEST_F(EffacementsTest, DeleteLastFreesOneSlotAndKeepsItsData) {
    // Only experiment 1 is removed: experiment 0 keeps its 360 points, and the name of experiment
    // 1 stays in its slot.
    touche({Qt::Key_Delete});
    EXPECT_EQ(mesures().numexp, 0);
    EXPECT_EQ(mesures().dernierpoint[1], 0);
    EXPECT_EQ(mesures().dernierpoint[0], 360);
    EXPECT_FALSE(mesures().courbeaffichee[1]);
    EXPECT_EQ(mesures().nomenzyme[1], QStringLiteral("Hexokinase"));
    EXPECT_EQ(c().hscrtemperature->value(), 20); // nothing else is reset
    m().mnueffacerderniere->trigger();
    m().mnueffacerderniere->trigger();
    // Two more deletions: the first empties the store and the second leaves it at -1.
    EXPECT_EQ(mesures().numexp, -1);
    EXPECT_EQ(mesures().dernierpoint[0], 0);

    // The next run takes slot 0 again and writes its own enzyme name there.
    c().cboenzyme->setCurrentIndex(amylase);
    demarre();
    EXPECT_EQ(mesures().numexp, 0);
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Amylase"));
}

TEST_F(EffacementsTest, TableClearKeepsHiddenCurvesHiddenAndTheSubstrateReadOut) {
    m().mnutableau->trigger();
    c().hscsubstrat->setValue(50);
    c().lblIPinterpolee->setText(QStringLiteral("x"));
    // Unlike the full clear, the table's clear leaves hidden curves hidden and the substrate label
    // unchanged.
    fenetre->tableau()->btneffacerbis->click();
    EXPECT_EQ(mesures().numexp, -1);
    EXPECT_FALSE(mesures().courbeaffichee[1]);
    EXPECT_EQ(c().lblIPinterpolee->text(), QStringLiteral("x"));
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(mesures().dernierpoint[k], 0);
        EXPECT_TRUE(fenetre->tableau()->grille(k).texte(0, 0).isEmpty());
    }
    slidersrevenus();
}

} // namespace
} // namespace orvane
