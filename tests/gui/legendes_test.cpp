// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/dlgcourbes.h"

#include <QCheckBox>
#include <QGroupBox>

namespace orvane {
namespace {

// Fixture whose helpers open the legends dialog the way a user does and measure how much of the
// first curve the plot shows.
class LegendesTest : public test::FenetreTest {
  protected:
    // The handler is registered before the button click that opens the dialog; vu turns a dialog
    // that never appeared into a failure instead of an action that silently never ran.
    void ouvre(std::function<void(Dlgcourbes*)> action) {
        bool vu = false;
        test::quand<Dlgcourbes>([&](Dlgcourbes* d) {
            vu = true;
            action(d);
            // Command2 is the one control that closes the dialog (Escape and close() leave it
            // open), so every use of this helper ends with the dialog shut.
            d->Command2->click();
        });
        QTest::mouseClick(f().btnExperiences, Qt::LeftButton);
        EXPECT_TRUE(vu);
    }
    // Red pixels of the first curve in the plot as drawn now.
    int pixelsrouges() {
        const QImage image = fenetre->cadregraphique()->zone()->rendu();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The bool adds 1 per matching pixel; pure red (255,0,0), the first curve's
                // colour, counts, while orange (255,128,0) fails on green and magenta (255,0,255)
                // fails on blue.
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    }
};

// Two experiments are run, so rows 1 and 2 hold text and row 3 stays empty.
TEST_F(LegendesTest, LegendTextsAreTheConditionsAtTheStart) {
    demarre();
    EXPECT_EQ(textelegende(mesures(), 0),
              QStringLiteral("Amylase ( 5) Amidon ( 50) Aucune ( 0) 37°C pH: 7"));
    // The pH slider counts tenths, so 65 reads as pH 6.5 and the default 70 as pH 7.
    c().hscrph->setValue(65);
    c().hscrtemperature->setValue(30);
    demarre();
    ouvre([&](Dlgcourbes* d) {
        // Over the lower part of the main window: 120 and 7020 twips from its corner.
        EXPECT_EQ(d->pos(), fenetre->frameGeometry().topLeft() + QPoint(8, 468));
        EXPECT_EQ(d->lblexp[1]->text(),
                  QStringLiteral("Amylase ( 5) Amidon ( 50) Aucune ( 0) 30°C pH: 6.5"));
        EXPECT_EQ(d->lblexp[1]->toolTip(), d->lblexp[1]->text());
        EXPECT_TRUE(d->lblexp[2]->text().isEmpty());
        for (int k = 0; k < 10; ++k) {
            EXPECT_TRUE(d->chkaffiche[size_t(k)]->isChecked());
            EXPECT_EQ(d->Label1[size_t(k)]->text(), QString::number(k + 1));
        }
        EXPECT_EQ(d->chkaffiche[0]->toolTip(), QStringLiteral("la courbe est affichée"));
        // The second swatch has the second curve colour, blue, as in the ten-colour table below.
        EXPECT_EQ(d->lb1[1]->palette().color(QPalette::Window), QColor(0, 0, 255));
    });
    // A pH of no exact binary value still reads with one decimal.
    c().hscrph->setValue(73);
    // This third start fills row 3, which was empty above, with pH 7.3 from slider value 73.
    demarre();
    ouvre([&](Dlgcourbes* d) {
        EXPECT_EQ(d->lblexp[2]->text(),
                  QStringLiteral("Amylase ( 5) Amidon ( 50) Aucune ( 0) 30°C pH: 7.3"));
    });
}

// The ten swatches in the published colours, red, green and blue.
TEST_F(LegendesTest, SwatchesShowTheTenCurveColours) {
    const QColor attendues[10] = {{255, 0, 0},   {0, 0, 255},    {0, 255, 0},   {0, 255, 255},
                                  {255, 128, 0}, {255, 0, 255},  {255, 255, 0}, {128, 136, 0},
                                  {0, 136, 136}, {128, 136, 172}};
    ouvre([&](Dlgcourbes* d) {
        // Swatch k belongs to experiment k+1, so the failure message numbers them from one.
        for (size_t k = 0; k < 10; ++k)
            EXPECT_EQ(d->lb1[k]->palette().color(QPalette::Window), attendues[k])
                << "experiment " << k + 1;
    });
}

TEST_F(LegendesTest, AHiddenCurveIsNotDrawnAndStaysHiddenWhenReopened) {
    demarre();
    // The first curve must cover more than 100 red pixels before it is hidden; otherwise the zero
    // checked later would prove nothing.
    const int avant = pixelsrouges();
    ASSERT_GT(avant, 100);
    ouvre([&](Dlgcourbes* d) {
        d->chkaffiche[0]->click();
        EXPECT_EQ(d->legendecase(0), QStringLiteral("masquée"));
        EXPECT_EQ(d->chkaffiche[0]->toolTip(), QStringLiteral("la courbe est masquée"));
        EXPECT_FALSE(mesures().courbeaffichee[0]); // in the store at once
        d->chkaffiche[4]->click();                 // a slot with no experiment yet
        // While the legends are open, the main window's controls do not respond.
        for (QWidget* w : std::initializer_list<QWidget*>{c().btnstart, f().btnRAZ, f().btnimprimer,
                                                          f().btnExperiences, f().frpointeur,
                                                          f().frmolecules, f().frparametres})
            EXPECT_FALSE(w->isEnabled());
    });
    // No other curve colour counts as red, so after the dialog closes the redrawn plot holds none
    // of these pixels.
    EXPECT_EQ(pixelsrouges(), 0);
    // Closing the dialog enables the main window's controls again.
    EXPECT_TRUE(c().btnstart->isEnabled());
    EXPECT_TRUE(f().frparametres->isEnabled());
    ouvre([](Dlgcourbes* d) {
        EXPECT_FALSE(d->chkaffiche[0]->isChecked());
        EXPECT_EQ(d->chkaffiche[0]->toolTip(), QStringLiteral("la courbe est masquée"));
    });
    EXPECT_FALSE(mesures().courbeaffichee[4]); // applies to the next experiment in that slot
}

TEST_F(LegendesTest, OnlyOkClosesTheLegends) {
    // The dialog is built directly and shown without blocking, so the test can still check its
    // visibility after Escape and after close().
    Dlgcourbes d(mesures(), fenetre->cadregraphique()->etat().couleurcourbe, fenetre.get(),
                 fenetre->placelegendes());
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.close();
    EXPECT_TRUE(d.isVisible());
    d.Command2->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(LegendesTest, EveryTextFitsWithLongNames) {
    p->reglages.enzymecreee = true;
    p->reglages.nomenzymecreee = QStringLiteral("Phosphatase A");
    p->reglages.nomsubstratcree = QStringLiteral("Paranitrophén");
    // Item 1 of the list is renamed and selected, so every legend row carries a long name for the
    // other molecule.
    c().cbocreerautre->setItemText(1, QStringLiteral("Inhibiteur NC"));
    c().cbocreerautre->setCurrentIndex(1);
    // Ten starts fill all ten legend rows with the long names.
    for (int k = 0; k < 10; ++k) {
        c().hscrenzyme->setValue(10);
        c().hscsubstrat->setValue(100);
        c().sldautremol->setValue(10);
        c().hscrph->setValue(65);
        demarre();
    }
    ouvre([&](Dlgcourbes* d) {
        // Both helpers return the offending controls, so an empty list means every text fits and
        // every control has a name.
        EXPECT_EQ(test::textescoupes(*d), QStringList());
        EXPECT_EQ(test::controlessansnom(*d), QStringList());
        // Pictures go to the folder named by ORVANE_TEST_OUTPUT, or to the temporary folder when
        // it is unset; mkpath creates the folder if needed.
        const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(dossier);
        d->grab().save(dossier + QStringLiteral("/legendes.png"));
    });
}

TEST_F(LegendesTest, BackgroundColourRedrawsTheGraphOnIt) {
    demarre();
    // A scripted answer for the colour dialog: this colour is reported as chosen.
    dialogues.couleurs = {{ChoixCouleur::Etat::choisie, QColor(20, 20, 60)}};
    m().mnucouleur->trigger();
    const QImage image = fenetre->cadregraphique()->zone()->rendu();
    int fond = 0, grille = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            fond += c == QColor(20, 20, 60);
            grille += c == QColor(128, 128, 128);
        }
    // More than half the pixels must be the new background, more than 100 must be grey grid, and
    // the red curve must still be drawn on top.
    EXPECT_GT(fond, image.width() * image.height() / 2);
    EXPECT_GT(grille, 100);
    EXPECT_GT(pixelsrouges(), 100);
    sauve(QStringLiteral("fond-sombre"));

    // The dialog opens on the colour last chosen; a cancel changes nothing and says nothing.
    m().mnucouleur->trigger();
    EXPECT_EQ(dialogues.couleursinitiales.back(), QColor(20, 20, 60));
    // Comparing whole images shows the plot unchanged pixel for pixel.
    EXPECT_EQ(fenetre->cadregraphique()->zone()->rendu(), image);
    EXPECT_TRUE(dialogues.messages().empty());

    // A failed choice yields exactly one message and leaves the plot as it was.
    dialogues.couleurs = {{ChoixCouleur::Etat::echec, {}}};
    m().mnucouleur->trigger();
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte,
              QStringLiteral("Impossible d'affecter la couleur choisie"));
    EXPECT_EQ(fenetre->cadregraphique()->zone()->rendu(), image);
}

} // namespace
} // namespace orvane
