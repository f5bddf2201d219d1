// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/touchesacces.h"
#include "windows/bufferimpression.h"
#include "windows/dlgcourbes.h"
#include "windows/dlgenigme.h"
#include "windows/dlgrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/fenetrereglages.h"
#include "windows/frmabout.h"
#include "windows/schemas.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace orvane {
namespace {

// Pairs the program's own texts make, which the toolkit then cycles through at each press.
const std::vector<std::pair<QString, QString>> permises{
    // The table view's clear button beside the menu: both are the program's given texts.
    {QStringLiteral("&Effacer"), QStringLiteral("&Edition")},
};

class TouchesAccesTest : public test::FenetreTest {
  protected:
    void verifie(const QWidget& fenetre, const char* etat) {
        SCOPED_TRACE(etat);
        EXPECT_EQ(test::touchespartagees(fenetre, permises), QStringList());
    }
    // Opens a window of the main window's, checks its keys and closes it.
    template <typename T> void verifiedialogue(QAction* commande, const char* nom) {
        EXPECT_TRUE(test::ouvrepar<T>(commande, [&](T* d) {
            verifie(*d, nom);
            if (auto* onglets = d->template findChild<QTabWidget*>())
                for (int i = 0; i < onglets->count(); ++i) {
                    onglets->setCurrentIndex(i);
                    verifie(*d, qPrintable(onglets->tabText(i)));
                }
        })) << nom;
    }
};

TEST_F(TouchesAccesTest, NoTwoCommandsOfOneViewShareAnAccessKey) {
    const std::array<QAction*, 5> modes{m().mnusubstrattemps, m().mnuvitemperature, m().mnuviph,
                                        m().mnuvienzyme, m().mnuvisubstrat};
    for (QAction* mode : modes) {
        SCOPED_TRACE(mode->text().toStdString());
        choisitmode(mode);
        demarre();
        for (QAction* vue : {m().mnugraphique, m().mnuvaleurs, m().mnutableau}) {
            vue->trigger();
            QCoreApplication::processEvents();
            verifie(*fenetre, qPrintable(vue->text()));
        }
        m().mnugraphique->trigger();
    }
    // During a timed run the menus are out of use; no key may be shared meanwhile either.
    choisitmode(m().mnusubstrattemps);
    m().mnutempsreel->trigger();
    demarre();
    verifie(*fenetre, "timed run");
    fenetre->controleur().presse(); // stops the run
}

// The windows the main window opens have keys of their own, none shared either.
TEST_F(TouchesAccesTest, NoTwoCommandsOfADialogShareAnAccessKey) {
    demarre();
    verifiedialogue<Dlgcourbes>(m().mnulegendes, "legends");
    verifiedialogue<Bufferimpression>(m().mnuimprimergraphique, "print page");
    verifiedialogue<FenetreReglages>(m().mnumodele, "settings");
    choisitmode(m().mnuvisubstrat);
    demarre();
    verifiedialogue<FenetreAnalyse>(m().mnuanalyse, "analysis");
    verifiedialogue<Schemas>(m().mnuschemas, "diagrams");
    verifiedialogue<FrmAbout>(m().mnuapropos, "about");
    verifiedialogue<DlgRapport>(m().mnucompterendu, "report");
    // The teacher's variants, opened from the settings dialog.
    DlgEnigme variantes(fenetre.get());
    variantes.show();
    QCoreApplication::processEvents();
    verifie(variantes, "mystery variants");
}

// The guide is reached by F1 or the mouse: its menu bar entry takes no letter of another.
TEST_F(TouchesAccesTest, TheHelpEntryHasNoAccessKey) {
    QAction* aide = m().mnuaide;
    EXPECT_EQ(aide->text(), QStringLiteral("Aide"));
    EXPECT_TRUE(QKeySequence::mnemonic(aide->text()).isEmpty());
    EXPECT_EQ(aide->shortcut(), QKeySequence(Qt::Key_F1));
}

// Alt+I prints what the view in front shows: the table of the current tab in the table view,
// the graph's print page in the graph view, at the first press.
TEST_F(TouchesAccesTest, AltIPrintsWhatTheViewShows) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("tableau.pdf"));
    QPrinter& imprimante = fenetre->impression().imprimante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    demarre();
    m().mnutableau->trigger();
    touche(Qt::ALT | Qt::Key_I);
    // A button's access key clicks it once its press has shown.
    test::attends([&] { return QFileInfo(pdf).size() > 0; }, 2000);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "Alt+I in the table view printed nothing";
    EXPECT_TRUE(dialogues.messages().empty());

    m().mnugraphique->trigger();
    bool page = false;
    QTimer attente;
    attente.setInterval(5);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<Bufferimpression*>(QApplication::activeModalWidget())) {
            attente.stop();
            page = true;
            p->Command2->click();
        }
    });
    attente.start();
    touche(Qt::ALT | Qt::Key_I);
    test::attends([&] { return page; }, 2000);
    attente.stop();
    EXPECT_TRUE(page) << "Alt+I in the graph view did not open the print page";
}

// The check finds a key given twice, and lets a listed pair through.
TEST_F(TouchesAccesTest, TheCheckFindsASharedKey) {
    f().btnExperiences->setText(QStringLiteral("&Fichiers"));
    const QStringList partagees = test::touchespartagees(*fenetre, permises);
    ASSERT_EQ(partagees.size(), 1);
    EXPECT_TRUE(partagees[0].contains(QStringLiteral("&Fichier, &Fichiers")))
        << partagees[0].toStdString();
    EXPECT_EQ(test::touchespartagees(*fenetre, {{"&Fichier", "&Fichiers"}}), QStringList());
}

} // namespace
} // namespace orvane
