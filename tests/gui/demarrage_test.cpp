// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fenetretest.h"
#include "windows/frmsplash.h"

#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <functional>

namespace orvane {
namespace {

using test::FenetreTest;

// Collects every item text of a combo box in order, so a whole list compares in one check; an
// empty combo gives an empty list.
QStringList textes(const QComboBox* liste) {
    QStringList r;
    for (int i = 0; i < liste->count(); ++i)
        r << liste->itemText(i);
    return r;
}

TEST_F(FenetreTest, StartUpLeavesTheDefaults) {
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Orvane"));
    EXPECT_EQ(textes(c().cboenzyme),
              (QStringList{"Amylase", "Pepsine", "Trypsine", "Thréonine désaminase", "Invertase",
                           "Maltase", "Hexokinase"}));
    EXPECT_EQ(c().cbosubstrat->count(), 9);
    EXPECT_EQ(c().cbosubstrat->currentText(), QStringLiteral("Amidon"));
    EXPECT_EQ(c().cboautremol->currentText(), QStringLiteral("Aucune"));
    EXPECT_EQ(textes(c().cbocreerautre), (QStringList{"Aucune", "INC", "IC"}));
    EXPECT_FALSE(c().cbocreerautre->isVisible());

    // The pH slider is expected at 70 while lblph reads 7, so that slider counts in steps ten
    // times finer than its label.
    const std::pair<QSlider*, int> curseurs[] = {{c().hscrtemperature, 37},
                                                 {c().hscrph, 70},
                                                 {c().hscrenzyme, 5},
                                                 {c().hscsubstrat, 50},
                                                 {c().sldautremol, 0}};
    for (const auto& [curseur, valeur] : curseurs)
        EXPECT_EQ(curseur->value(), valeur);
    EXPECT_EQ(c().lbltemperature->text(), QStringLiteral("37"));
    EXPECT_EQ(c().lblph->text(), QStringLiteral("7"));
    EXPECT_EQ(c().lblsubstrat->text(), QStringLiteral("50"));

    EXPECT_TRUE(m().mnuinstantane->isChecked());
    EXPECT_TRUE(m().mnugraphique->isChecked());
    EXPECT_TRUE(m().mnusubstrattemps->isChecked());
    EXPECT_EQ(fenetre->moteur().intervalle(), 0);
    // numexp is -1 when no experiment is stored, as after "Effacer tout" in the mode-change tests.
    EXPECT_EQ(mesures().numexp, -1);
    EXPECT_EQ(p->modele.temperature, 37);
    EXPECT_EQ(p->reglages.tdenat, tdenatdemarrage);
    EXPECT_EQ(dialogues.titreapplication(), QStringLiteral("Orvane V3"));
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Démarrer"));
    EXPECT_FALSE(f().frtableau->isVisible());
    // All ten curve slots, indices 0 to 9, start shown.
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(mesures().courbeaffichee[k]);

    QStringList titres;
    for (QAction* a : fenetre->menuBar()->actions())
        titres << a->text();
    EXPECT_EQ(titres, (QStringList{"&Fichier", "&Edition", "&Affichage", "&Graphique",
                                   "Para&métrages", "&Schémas", "A-&propos", "Aide"}));

    sauve(QStringLiteral("main-window"));
}

TEST_F(FenetreTest, ViewsSwitchTheStartButtonAndTheSpeed) {
    // The table view turns off the start button and the pointer frame; going back to the graph
    // view turns both on again.
    m().mnutableau->trigger();
    EXPECT_FALSE(c().btnstart->isEnabled());
    EXPECT_TRUE(f().frtableau->isVisible());
    EXPECT_FALSE(f().frpointeur->isEnabled());
    m().mnugraphique->trigger();
    EXPECT_TRUE(c().btnstart->isEnabled());
    EXPECT_FALSE(f().frtableau->isVisible());
    EXPECT_TRUE(f().frpointeur->isEnabled());

    // Choosing the values view after a fast speed switches to real time at 1000 ms and unchecks
    // the graph view. Going back to the graph view keeps real time, so the earlier speed is not
    // restored.
    m().mnurapide2->trigger();
    m().mnuvaleurs->trigger();
    EXPECT_TRUE(m().mnutempsreel->isChecked());
    EXPECT_EQ(fenetre->moteur().intervalle(), 1000);
    EXPECT_FALSE(m().mnugraphique->isChecked());
    m().mnugraphique->trigger();
    EXPECT_TRUE(m().mnutempsreel->isChecked());
}

TEST_F(FenetreTest, QuitQuestionGuardsEveryWayOut) {
    // One scripted "non" answers the menu's question, and the window stays open.
    dialogues.reponses = {ReponseMessage::non};
    m().mnuquitter->trigger();
    EXPECT_TRUE(fenetre->isVisible());
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte, QStringLiteral("Voulez vous vraîment quitter?"));
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane"));
    EXPECT_EQ(dialogues.messages()[0].boutons, BoutonsMessage::ouinon);

    // close() goes through the same question: "non" makes it return false, "oui" true. Three
    // messages in all means one per attempt.
    dialogues.reponses = {ReponseMessage::non};
    EXPECT_FALSE(fenetre->close());
    dialogues.reponses = {ReponseMessage::oui};
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(dialogues.messages().size(), 3u);
}

// The program prepares its main window while hidden behind the splash: the window stays
// hidden, then shows exactly what a window started without that preparation shows.
TEST(Demarrage, PreparedBehindTheSplashTheWindowShowsAsAnyOther) {
    // Each call builds a new program, dialog script and fixed clock, so both images start from the
    // same state. The callback runs inside chargement, and cachee records whether the window was
    // still hidden there.
    const auto vue = [](bool preparee) {
        auto programme = std::make_unique<Programme>();
        test::DialoguesScriptes dialogues;
        test::HorlogeFixe horloge;
        Fprinc800 fenetre(*programme, dialogues, horloge);
        bool cachee = true;
        fenetre.chargement([&] {
            if (preparee)
                fenetre.prepareaffichage();
            cachee = !fenetre.isVisible();
        });
        EXPECT_TRUE(cachee);
        fenetre.show();
        // Lets pending layout and paint events run before the grab, so the image shows the settled
        // window.
        QCoreApplication::processEvents();
        return fenetre.grab().toImage();
    };
    const QImage preparee = vue(true);
    // The prepared and unprepared windows must match pixel for pixel.
    EXPECT_EQ(preparee, vue(false));
}

TEST(FrmSplash, ClosesOnAnyKeyWhateverHasTheFocusAndAfterFiveSeconds) {
    FrmSplash splash;
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("Orvane"));
    EXPECT_EQ(splash.lblombre->text(), splash.lblProductName->text());
    EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("Version 3.2.0"));
    EXPECT_EQ(splash.timer1.interval(), 5000);

    QWidget ailleurs;
    // The key is sent to three different targets. A fresh splash is built for each, since every
    // key press closes the one it reaches.
    const std::pair<const char*, std::function<QWidget*(FrmSplash&)>> cibles[] = {
        {"the splash itself", [](FrmSplash& s) -> QWidget* { return &s; }},
        {"one of its labels", [](FrmSplash& s) -> QWidget* { return s.lblVersion; }},
        {"another window", [&](FrmSplash&) -> QWidget* { return &ailleurs; }},
    };
    for (const auto& [nom, cible] : cibles) {
        SCOPED_TRACE(nom);
        FrmSplash s;
        s.show();
        // Even a key sent to another widget closes the splash, so the splash catches keys across
        // the application, not only its own.
        QTest::keyClick(cible(s), Qt::Key_A);
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_FALSE(s.isVisible());
    }

    FrmSplash clic;
    clic.show();
    // A click on a label closes the splash as well.
    QTest::mouseClick(clic.lblProductName, Qt::LeftButton);
    EXPECT_FALSE(clic.isVisible());

    FrmSplash attente;
    attente.show();
    // The timer is shortened to 1 ms and restarted so the test does not wait five seconds. attends
    // polls for up to 2000 ms until the splash hides.
    attente.timer1.setInterval(1);
    attente.timer1.start();
    EXPECT_TRUE(test::attends([&] { return !attente.isVisible(); }, 2000));
}

} // namespace
} // namespace orvane
