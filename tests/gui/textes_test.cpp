// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/fenetrereglages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace orvane {
namespace {

// Fixture that checks the whole main window for texts cut off by their boxes and for controls with
// no accessible name.
class TextesTest : public test::FenetreTest {
  protected:
    // Labels any failure with the state, lets pending events run so layouts reach the sizes a user
    // sees, then expects both lists to be empty.
    void verifie(const char* etat) {
        SCOPED_TRACE(etat);
        QCoreApplication::processEvents(); // let the layouts settle, as the user would see them
        EXPECT_EQ(test::textescoupes(*fenetre), QStringList()) << "cut-off texts";
        EXPECT_EQ(test::controlessansnom(*fenetre), QStringList()) << "controls without a name";
    }
    // Custom names at their longest typical length, typed in the settings dialog.
    void enzymecreee(bool creee = true) {
        // The handler is set before the menu command below opens the settings dialog. When the
        // dialog opens, it fills the four names and confirms.
        test::quand<FenetreReglages>([creee](FenetreReglages* d) {
            // Clicks only when the box's state differs, so the helper sets either state whatever
            // the dialog starts with.
            if (d->chkcreer->isChecked() != creee)
                d->chkcreer->click();
            d->txtenzyme->setText(QStringLiteral("Phosphatase A"));
            d->txtsubstrat->setText(QStringLiteral("Paranitrophén"));
            d->txtinc->setText(QStringLiteral("Inhibiteur NC"));
            d->txtic->setText(QStringLiteral("Inhibiteur Cp"));
            d->btnok->click();
        });
        m().mnumodele->trigger();
        // Selects the non-competitive inhibitor among the other molecules offered for a created
        // enzyme.
        c().cbocreerautre->setCurrentIndex(inhibiteurnoncompetitif);
    }
    // Puts the mouse over the plot's centre and then moves the measuring pointer, so the hover
    // texts are on screen when checked.
    void survole() {
        ZoneDessin* zone = fenetre->cadregraphique()->zone();
        QTest::mouseMove(zone, zone->rect().center());
        fenetre->pointeur().deplace(0, 100, 3);
    }
};

TEST_F(TextesTest, EveryTextFitsInEveryViewAndMode) {
    // The layout is measured against this font: without it the checks below mean little.
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    ASSERT_EQ(QApplication::font().pointSizeF(), 8);
    verifie("start-up");
    const std::array<QAction*, 5> modes{m().mnusubstrattemps, m().mnuvitemperature, m().mnuviph,
                                        m().mnuvienzyme, m().mnuvisubstrat};
    // Each mode is checked first with a catalogue enzyme, then with the created enzyme and its
    // long names, across the plot, a slope measure, the numeric values and the table.
    for (int mode = 0; mode < 5; ++mode) {
        SCOPED_TRACE(mode);
        choisitmode(modes[size_t(mode)]);
        enzymecreee(false);
        c().cboenzyme->setCurrentIndex(threoninedesaminase);
        c().cboautremol->setCurrentIndex(glucose6p);
        demarre();
        verifie("catalogue enzyme");
        enzymecreee();
        c().hscrenzyme->setValue(10);
        demarre();
        survole();
        verifie("hovering the plot");
        // The pointer stays pressed through the check, so the texts shown while measuring a slope
        // are seen. It is released afterwards.
        fenetre->pointeur().enfonce(1, 50, 2);
        fenetre->pointeur().deplace(1, 80, 3);
        verifie("measuring a slope");
        fenetre->pointeur().relache(1, 80, 3);
        m().mnuvaleurs->trigger();
        verifie("numeric values");
        m().mnutableau->trigger();
        // The first, second and last tabs of the table.
        for (int k : {0, 1, 9}) {
            fenetre->tableau()->sstab1()->setCurrentIndex(k);
            verifie("data table");
        }
        sauve(QStringLiteral("textes-tableau-mode%1").arg(mode));
        m().mnugraphique->trigger();
        sauve(QStringLiteral("textes-graphique-mode%1").arg(mode));
    }
}

// The checks must see a text made too long for its box and a control stripped of its name.
TEST_F(TextesTest, ChecksCatchALongerHeadingAndAMissingName) {
    // Both texts are longer than their boxes can show, so the cut-off list must name each of them.
    f().frpointeur->setTitle(QStringLiteral("Pointeur de mesure des pentes et des coordonnées"));
    f().titrelabelXpointeur->setText(QStringLiteral("Vitesse initiale (g/l/s)"));
    const QStringList coupes = test::textescoupes(*fenetre);
    EXPECT_TRUE(coupes.join('\n').contains(QStringLiteral("Pointeur de mesure")));
    EXPECT_TRUE(coupes.join('\n').contains(QStringLiteral("Vitesse initiale (g/l/s)")));

    // Clearing one control's accessible name, and unbinding a label from its buddy when that label
    // exists, must leave at least one control without a name.
    c().hscrph->setAccessibleName(QString());
    if (QLabel* legende = f().legendesparametres[1])
        legende->setBuddy(nullptr);
    EXPECT_FALSE(test::controlessansnom(*fenetre).isEmpty());
}

} // namespace
} // namespace orvane
