// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fixtures.h"
#include "platform/langue.h"
#include "runner/textestraduits.h"
#include "support/fenetrefichiers.h"
#include "support/modal.h"
#include "support/textesaffiches.h"
#include "windows/dlgcourbes.h"
#include "windows/fenetrereglages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace orvane {
namespace {

class LangueFenetresTest : public test::FenetreFichiersTest {
  protected:
    void SetUp() override {
        test::FenetreFichiersTest::SetUp();
        choisit(m().mnufrancais);
    }
    void TearDown() override {
        test::FenetreFichiersTest::TearDown();
        QSettings().remove(QStringLiteral("langue"));
        appliquelangue(languedelenvironnement());
    }

    // The language chosen in the "Langue / Language" menu, as a user would.
    void choisit(QAction* langue) {
        langue->trigger();
        QCoreApplication::processEvents();
    }

    // A new program with its main window, as a new start would give.
    void redemarre() {
        fenetre.reset();
        p = std::make_unique<Programme>();
        fenetre = std::make_unique<Fprinc800>(*p, dialogues, horloge);
        fenetre->chargement();
        fenetre->show();
        QCoreApplication::processEvents();
    }

    // A few experiments with catalogue molecules, then with a custom enzyme whose typed names
    // are catalogue words; saved and exported to `nom`.orv and `nom`.csv.
    void session(const char* nom) {
        for (const auto& [enzyme, substrat, autremol] :
             {std::tuple{1, 3, 2}, std::tuple{0, 0, 0}, std::tuple{4, 8, 5}}) {
            c().cboenzyme->setCurrentIndex(enzyme);
            c().cbosubstrat->setCurrentIndex(substrat);
            c().cboautremol->setCurrentIndex(autremol);
            demarre();
        }
        EXPECT_TRUE(test::ouvrepar<FenetreReglages>(m().mnumodele, [](FenetreReglages* d) {
            d->chkcreer->click();
            d->txtenzyme->setText(QStringLiteral("Amidon"));
            d->txtsubstrat->setText(QStringLiteral("Maltose"));
            d->txtinc->setText(QStringLiteral("Aucune"));
            d->txtic->setText(QStringLiteral("Glycérol"));
            d->btnok->click();
        }));
        for (int inhibiteur : {inhibiteurnoncompetitif, inhibiteurcompetitif}) {
            c().cbocreerautre->setCurrentIndex(inhibiteur);
            demarre();
        }
        enregistre(chemin(nom) + QStringLiteral(".orv"));
        dialogues.fichiers.push_back(chemin(nom) + QStringLiteral(".csv"));
        m().mnuexporter->trigger();
        EXPECT_TRUE(dialogues.messages().empty()) << nom;
    }
};

// Every text of the window comes back exactly in French; in between the window reads English,
// the choice is remembered and every other open window follows, down to a new window's
// start-up axis and pointer titles.
TEST_F(LangueFenetresTest, EnglishAndBackGivesBackEveryFrenchTextAndEveryWindowFollows) {
    m().mnuviph->trigger();
    demarre();
    vitesse(m().mnutempsreel);
    // A timed run adds its curve segment by segment: the plot's spoken description counts it
    // at the next full redraw, which a language change also makes.
    fenetre->cadregraphique()->redessine();
    const QStringList francais = test::textesaffiches(*fenetre);
    Programme autreprogramme;
    Fprinc800 autre(autreprogramme, dialogues, horloge);

    choisit(m().mnuanglais);
    EXPECT_EQ(languecourante(), Langue::anglais);
    EXPECT_EQ(languememorisee(), Langue::anglais);
    EXPECT_TRUE(m().mnuanglais->isChecked());
    EXPECT_FALSE(m().mnufrancais->isChecked());
    const std::pair<QString, const char*> anglais[] = {
        {m().mnufichier->title(), "&File"},
        {m().mnuparametrages->title(), "&Settings"},
        {m().mnurepresentation->title(), "&Graph"},
        {m().mnuvisubstrat->text(), "Initial velocity=f(Substrate)"},
        {m().mnutempsreel->text(), "Real time"},
        {m().mnulangue->title(), "Langue / Language"},
        {c().btnstart->text(), "&Run"},
        {f().frmolecules->title(), "Molecules"},
        {f().legendeautremol->text(), "Other molecule"},
        {f().frvaleurs->title(), "Numerical values"},
        {fenetre->cadregraphique()->lblordonnees()->text(), "initial velocity"},
        {fenetre->cadregraphique()->lblaxetemps()->text(), "pH"},
        {c().cboenzyme->itemText(1), "Pepsin"},
        {c().cbosubstrat->itemText(0), "Starch"},
        {c().cboautremol->itemText(0), "None"},
        {autre.menus().mnufichier->title(), "&File"},
        {autre.cadres().frparametres->title(), "Parameters"},
        {autre.cadregraphique()->lblordonnees()->text(), "[S] (g/l)"},
        {autre.cadregraphique()->lblaxetemps()->text(), "time"},
        {autre.cadres().titrelabelXpointeur->text(), "Time"},
        {autre.cadres().titrelabelYpointeur->text(), "substrate"},
    };
    for (const auto& [lu, attendu] : anglais)
        EXPECT_EQ(lu, QString::fromUtf8(attendu));
    EXPECT_TRUE(autre.menus().mnuanglais->isChecked()) << "the other window's check mark";
    {
        Fprinc800 nouvelle(autreprogramme, dialogues, horloge);
        EXPECT_TRUE(nouvelle.menus().mnuanglais->isChecked()) << "a window opened in English";
        EXPECT_EQ(nouvelle.menus().mnuedition->title(), QStringLiteral("&Edit"));
    }

    choisit(m().mnufrancais);
    EXPECT_EQ(languememorisee(), Langue::francais);
    EXPECT_EQ(test::textesaffiches(*fenetre), francais);
    EXPECT_EQ(autre.menus().mnufichier->title(), QStringLiteral("&Fichier"));
    EXPECT_TRUE(autre.menus().mnufrancais->isChecked());
    EXPECT_EQ(autre.cadregraphique()->lblordonnees()->text(), QStringLiteral("substrat (g/l)"));
    EXPECT_EQ(autre.cadregraphique()->lblaxetemps()->text(), QStringLiteral("temps"));
    EXPECT_EQ(autre.cadres().titrelabelXpointeur->text(), QStringLiteral("Temps"));
    EXPECT_EQ(autre.cadres().titrelabelYpointeur->text(), QStringLiteral("substrat"));
}

// The data table's rows shown name the molecules in the language of the moment, without the
// view being built again; so do its tab bar's scroll buttons for a screen reader.
TEST_F(LangueFenetresTest, TheTableAndItsTabBarFollowTheLanguageAtOnce) {
    demarre();
    m().mnutableau->trigger();
    const GrilleTexte& grille = fenetre->tableau()->grille(0);
    ASSERT_EQ(grille.texte(1, 4), QStringLiteral("Amidon : 50"));
    QTabBar* barre = fenetre->tableau()->sstab1()->tabBar();
    const auto bouton = [barre](const char* nom) {
        auto* b = barre->findChild<QToolButton*>(QString::fromLatin1(nom));
        return b ? b->accessibleName() : QStringLiteral("(no button)");
    };

    choisit(m().mnuanglais);
    EXPECT_EQ(grille.texte(1, 4), QStringLiteral("Starch: 50"));
    EXPECT_EQ(grille.texte(2, 4), QStringLiteral("Starch: 50"));
    EXPECT_EQ(bouton("ScrollLeftButton"), QStringLiteral("Scroll Left"));
    EXPECT_EQ(bouton("ScrollRightButton"), QStringLiteral("Scroll Right"));

    choisit(m().mnufrancais);
    EXPECT_EQ(grille.texte(1, 4), QStringLiteral("Amidon : 50"));
    EXPECT_EQ(bouton("ScrollLeftButton"), QStringLiteral("Défiler vers la gauche"));
    EXPECT_EQ(bouton("ScrollRightButton"), QStringLiteral("Défiler vers la droite"));
    // A grid left empty stays so.
    EXPECT_TRUE(fenetre->tableau()->grille(1).texte(1, 1).isEmpty());
}

// The start button reads as the run stands, in the language of the moment. The run leaves the
// menus out of use: the language comes from another window's choice.
TEST_F(LangueFenetresTest, TheStartButtonFollowsBothTheRunAndTheLanguage) {
    vitesse(m().mnutempsreel);
    demarre();
    ASSERT_EQ(c().btnstart->text(), QStringLiteral("A&rrêter"));
    EXPECT_FALSE(m().mnuanglais->isEnabled());
    Programme autreprogramme;
    Fprinc800 autre(autreprogramme, dialogues, horloge);
    autre.choisitlangue(Langue::anglais);
    QCoreApplication::processEvents();
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("S&top"));
    demarre();
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Run"));
    choisit(m().mnufrancais);
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Démarrer"));
}

// The same session saved in each language gives the same experiment file and the same CSV,
// which hold the French names, the typed ones as typed.
TEST_F(LangueFenetresTest, TheSameSessionSavesTheSameBytesInBothLanguages) {
    session("francais");
    redemarre();
    choisit(m().mnuanglais);
    session("anglais");
    for (const char* extension : {".orv", ".csv"}) {
        SCOPED_TRACE(extension);
        const QByteArray francais = lit(chemin("francais") + QString::fromLatin1(extension));
        ASSERT_FALSE(francais.isEmpty());
        EXPECT_EQ(lit(chemin("anglais") + QString::fromLatin1(extension)), francais);
        for (const char* nom : {"Pepsine", "Amidon", "Aucune", "Glyc"})
            EXPECT_TRUE(francais.contains(nom)) << nom;
    }
}

// A French file opened in English: the lists and the legends name the catalogue's molecules in
// English, and the names typed for the custom enzyme as typed, even a catalogue word.
TEST_F(LangueFenetresTest, AFrenchFileShowsEnglishNamesAndTypedNamesAsTyped) {
    test::FichierMain fichier;
    fichier.ligne1 = "#FALSE#,10,1,72,0,0,7,\"Amidon\",\"Maltose\",\"IC\",\"INC\",#FALSE#";
    fichier.ligne3 = "#FALSE#,0,360,0,50,0,0,\"Pepsine\",\"Ovalbumine\",\"Glycérol\"";
    fichier.numexp = "1";
    fichier.etiquettes[0] = "\"Pepsine\",\"Ovalbumine\",\"Glycérol\"";
    fichier.etiquettes[1] = "\"Amidon\",\"Maltose\",\"Aucune\"";
    QByteArray octets = fichier.octets();
    octets.replace("Glycérol", QByteArray("Glyc\xe9rol")); // the file's own encoding
    ecrit(chemin("francais.orv"), octets);
    choisit(m().mnuanglais);
    ouvre(chemin("francais.orv"));
    ASSERT_TRUE(dialogues.messages().empty());
    EXPECT_EQ(c().cboenzyme->currentText(), QStringLiteral("Pepsin"));
    EXPECT_EQ(c().cbosubstrat->currentText(), QStringLiteral("Ovalbumin"));
    EXPECT_EQ(c().cboautremol->currentText(), QStringLiteral("Glycerol"));
    EXPECT_TRUE(test::ouvrepar<Dlgcourbes>(m().mnulegendes, [](Dlgcourbes* d) {
        const QString catalogue = d->lblexp[0]->text();
        EXPECT_TRUE(catalogue.startsWith(QStringLiteral("Pepsin ("))) << catalogue.toStdString();
        EXPECT_TRUE(catalogue.contains(QStringLiteral("Ovalbumin ("))) << catalogue.toStdString();
        const QString saisie = d->lblexp[1]->text();
        EXPECT_TRUE(saisie.startsWith(QStringLiteral("Amidon ("))) << saisie.toStdString();
        EXPECT_TRUE(saisie.contains(QStringLiteral("Maltose ("))) << saisie.toStdString();
    }));
    // Saved again, the file holds the French names it came with.
    enregistre(chemin("encore.orv"));
    const QByteArray encore = lit(chemin("encore.orv"));
    for (const char* nom : {"\"Pepsine\"", "\"Ovalbumine\"", "\"Glyc\xe9rol\"", "\"Amidon\""})
        EXPECT_EQ(encore.count(nom), 2) << nom; // the lists' line and the slot's
    EXPECT_FALSE(encore.contains("Pepsin\""));
}

// An entry's French text is what the files read, whatever the list shows.
TEST_F(LangueFenetresTest, TheListsKeepTheirFrenchTextsForTheFiles) {
    choisit(m().mnuanglais);
    QComboBox* substrats = c().cbosubstrat;
    EXPECT_EQ(indexfrancais(substrats, QStringLiteral("Amidon")), 0);
    EXPECT_EQ(textefrancais(substrats, 0), QStringLiteral("Amidon"));
    EXPECT_EQ(indexfrancais(substrats, QStringLiteral("Starch")), -1)
        << "a name shown is not a French text";
    // A name the program writes into the list over an entry is that name, in any language.
    c().cbocreerautre->setItemText(1, QStringLiteral("Amidon"));
    EXPECT_EQ(textefrancais(c().cbocreerautre, 1), QStringLiteral("Amidon"));
    choisit(m().mnufrancais);
    EXPECT_EQ(c().cbocreerautre->itemText(1), QStringLiteral("Amidon"));
}

} // namespace
} // namespace orvane
