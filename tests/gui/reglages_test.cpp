// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/fenetrereglages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace orvane {
namespace {

// The settings dialog opened from "Modèle" in the real main window, driven as a user would.
class ReglagesTest : public test::FenetreTest {
  protected:
    // Opens the dialog, lets `action` work on it, and returns when it has closed.
    void ouvre(std::function<void(FenetreReglages*)> action) {
        // Records that the dialog appeared, so a menu command that opens nothing fails the
        // expectation after the trigger instead of passing silently.
        bool vu = false;
        // The handler is registered before the menu is triggered so that it is in place when the
        // dialog shows.
        test::quand<FenetreReglages>([&](FenetreReglages* d) {
            vu = true;
            action(d);
            // Closes the dialog only if the action left it open, since actions that click OK or
            // Cancel have already closed it.
            if (d->isVisible())
                d->close();
        });
        m().mnumodele->trigger();
        EXPECT_TRUE(vu);
    }
    // The settings that the dialog reads when it opens and writes back; tests set them before
    // opening and check them afterwards.
    Reglages& r() { return p->reglages; }
};

TEST_F(ReglagesTest, OpensOnTheSettingsWithTheirFormats) {
    // Chosen so that the opening positions can be checked: a Vm of 1.5 puts hscroll2 at 15
    // (tenths), and an amplitude of 0.04 puts hscralea at 4.
    r().vmcree = 1.5;
    r().simulealea = true;
    r().amplitudealea = 0.04f;
    ouvre([&](FenetreReglages* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Réglages de la simulation"));
        const std::pair<QSlider*, int> positions[] = {
            {d->hscroll1, 10}, {d->hscroll2, 15}, {d->Slider2, 72}, {d->hscroll4, 0},
            {d->Slider1, 7},   {d->hscroll3, 0},  {d->hscralea, 4}, {d->Slider3, 1}};
        for (const auto& [curseur, valeur] : positions)
            EXPECT_EQ(curseur->value(), valeur);
        EXPECT_EQ(d->valeurscreer[1]->text(), QStringLiteral("1,5"));
        EXPECT_EQ(d->lblamplalea->text(), QStringLiteral("4"));
        EXPECT_EQ(d->Label14->text(), QStringLiteral("1")); // 0 is clamped to the minimum
        EXPECT_TRUE(d->chkalea->isChecked());
        EXPECT_TRUE(d->hscralea->isEnabled());
        EXPECT_FALSE(d->Check1->isChecked());
        EXPECT_FALSE(d->Slider3->isEnabled());
        EXPECT_FALSE(d->chkcreer->isChecked());
        EXPECT_FALSE(d->hscroll1->isEnabled());
        EXPECT_FALSE(d->txtenzyme->isEnabled());
        EXPECT_FALSE(d->Opttype[1]->isEnabled());
        EXPECT_TRUE(d->Opttype[0]->isChecked());
        EXPECT_EQ(d->txtinc->text(), QStringLiteral("INC"));
        EXPECT_EQ(d->txtic->text(), QStringLiteral("IC"));
        // The label follows the slider at once: 7 tenths reads "0,7" with the French decimal
        // comma.
        d->hscroll2->setValue(7);
        EXPECT_EQ(d->valeurscreer[1]->text(), QStringLiteral("0,7"));
    });
}

// With untouched settings, OK stores each minimum that the sliders clamp to, such as an amplitude
// of 0.01, and the eight denaturation bases that Slider2 and the other sliders start from.
TEST_F(ReglagesTest, FirstOkStoresTheClampedMinimumsAndTheDenaturationBases) {
    ouvre([](FenetreReglages* d) { d->btnok->click(); });
    EXPECT_EQ(r().amplitudealea, 0.01f);
    EXPECT_EQ(r().amplitudetdenat, 1.0f);
    EXPECT_EQ(r().tdenat, (std::array<int16_t, 8>{72, 70, 79, 65, 71, 69, 72, 69}));
    EXPECT_FALSE(r().simulealea);
    EXPECT_EQ(r().kmcree, 10);
    EXPECT_EQ(r().vmcree, 1);
}

// Ticking a box writes to the settings immediately, while slider values are stored only by OK.
TEST_F(ReglagesTest, BoxesActAtOnceAndTheCloseBoxKeepsThem) {
    ouvre([&](FenetreReglages* d) {
        d->chkalea->click();
        EXPECT_TRUE(r().simulealea);
        EXPECT_TRUE(d->hscralea->isEnabled());
        d->hscralea->setValue(9);
        d->chkcreer->click();
        EXPECT_TRUE(r().enzymecreee);
        d->close();
    });
    EXPECT_TRUE(r().simulealea);
    EXPECT_EQ(r().amplitudealea, 0.0f); // the slider acts only on "OK"
    EXPECT_TRUE(r().enzymecreee);
    // The model runs the custom enzyme, but the lists are swapped only by "OK".
    EXPECT_TRUE(c().cboenzyme->isVisible());
    EXPECT_FALSE(f().lblcreerenzyme->isVisible());
}

// tdenatvariable starts true so that Cancel can be seen to undo the reset, which had cleared it.
TEST_F(ReglagesTest, CancelRestoresTheBoxesAndTheOptionAsAtOpening) {
    r().tdenatvariable = true;
    ouvre([&](FenetreReglages* d) {
        d->chkcreer->click();
        d->Opttype[1]->click();
        EXPECT_TRUE(r().tressensibleph);
        // The reset puts the boxes and sliders back to their defaults, for example hscralea to 1
        // and Slider2 to 72.
        d->btnreinitialisation->click();
        EXPECT_FALSE(d->Check1->isChecked());
        EXPECT_FALSE(r().tdenatvariable);
        EXPECT_EQ(d->hscralea->value(), 1);
        EXPECT_EQ(d->Slider2->value(), 72);
        d->Opttype[1]->click();
        d->btnannuler->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FALSE(r().enzymecreee);
    EXPECT_FALSE(r().tressensibleph);
    EXPECT_TRUE(r().tdenatvariable);
}

TEST_F(ReglagesTest, OkShowsTheCustomEnzymeAndARunTakesItsNames) {
    ouvre([](FenetreReglages* d) {
        d->chkcreer->click();
        d->txtenzyme->setText(QStringLiteral("Enzyme mystère X"));
        d->txtsubstrat->setText(QStringLiteral("Substrat Y"));
        d->txtinc->setText(QStringLiteral("Bloqueur"));
        d->txtic->setText(QStringLiteral("Imitateur"));
        // hscroll1 maps one to one onto kmcree, which opens at 10, so 20 here is stored as a Km of
        // 20.
        d->hscroll1->setValue(20);
        d->btnok->click();
    });
    EXPECT_FALSE(c().cboenzyme->isVisible());
    EXPECT_FALSE(c().cboautremol->isVisible());
    EXPECT_TRUE(f().lblcreerenzyme->isVisible());
    EXPECT_EQ(f().lblcreerenzyme->text(), QStringLiteral("Enzyme mystère X"));
    EXPECT_EQ(f().lblcreersubstrat->text(), QStringLiteral("Substrat Y"));
    EXPECT_TRUE(c().cbocreerautre->isVisible());
    EXPECT_EQ(c().cbocreerautre->itemText(1), QStringLiteral("Bloqueur"));
    EXPECT_EQ(c().cbocreerautre->itemText(2), QStringLiteral("Imitateur"));
    EXPECT_EQ(r().kmcree, 20);

    // Selects the entry whose text is "Imitateur", so the run records that name as its other
    // molecule.
    c().cbocreerautre->setCurrentIndex(inhibiteurcompetitif);
    demarre();
    // The run keeps only the first 13 characters of the enzyme's name: "Enzyme mystère X" becomes
    // "Enzyme mystèr".
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Enzyme mystèr"));
    EXPECT_EQ(mesures().nomautremol[0], QStringLiteral("Imitateur"));
    EXPECT_LT(mesures().tabvaleur[360][0], 50); // it works on its substrate

    // The box stays ticked on reopening; unticking it and clicking OK brings back the catalogue
    // lists.
    ouvre([](FenetreReglages* d) {
        EXPECT_TRUE(d->chkcreer->isChecked());
        d->chkcreer->click();
        d->btnok->click();
    });
    EXPECT_TRUE(c().cboenzyme->isVisible());
    EXPECT_FALSE(f().lblcreerenzyme->isVisible());
    EXPECT_FALSE(c().cbocreerautre->isVisible());
}

TEST_F(ReglagesTest, EveryTextFitsAndEveryControlIsNamed) {
    // Long names are set so that the text-fit check also covers the custom enzyme's fields.
    r().nomenzymecreee = QStringLiteral("Phosphatase A");
    r().nomsubstratcree = QStringLiteral("Paranitrophén");
    ouvre([](FenetreReglages* d) {
        // Each check runs with the boxes off and then on, since ticking them enables or disables
        // other controls.
        for (bool coche : {false, true}) {
            d->chkcreer->setChecked(coche);
            d->chkalea->setChecked(coche);
            d->Check1->setChecked(coche);
            EXPECT_EQ(test::textescoupes(*d), QStringList());
            EXPECT_EQ(test::controlessansnom(*d), QStringList());
        }
        // The screenshot goes to the test output folder when ORVANE_TEST_OUTPUT is set, and to the
        // system's temporary folder otherwise.
        const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(dossier);
        d->grab().save(dossier + QStringLiteral("/reglages.png"));
        d->btnannuler->click();
    });
}

} // namespace
} // namespace orvane
