// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/langue.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/textesaffiches.h"
#include "windows/bufferimpression.h"
#include "windows/dlgcourbes.h"
#include "windows/dlgenigme.h"
#include "windows/dlgrapport.h"
#include "windows/fenetreaide.h"
#include "windows/fenetreanalyse.h"
#include "windows/fenetrereglages.h"
#include "windows/frmabout.h"
#include "windows/frmsplash.h"
#include "windows/schemas.h"

#include <QTabWidget>

namespace orvane {
namespace {

// The texts that read the same in English, each with its reason.
const std::vector<test::TextePermis> identiques{
    {"Français", "the language's own name, offered in the language menu"},
    {"Langue / Language", "the language menu names itself in both languages"},
    {"Amylase|Invertase|Maltase|Hexokinase|Cellulose|Glucose|Maltose|TLCC|Isoleucine|Valine|"
     "Ribose",
     "catalogue names spelt the same in English"},
    {"Enzyme", "the same word in English"},
    {"Amplitude \\((%|°C)\\)", "the same word in English, and units"},
};

// Each test starts the main window, then switches to English; the tear-down puts back the
// environment's language after the base tear-down.
class AnglaisTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        test::FenetreTest::SetUp();
        demarre();
        appliquelangue(Langue::anglais);
        // Pending events are processed so the retranslated texts are in place before the first
        // check.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        test::FenetreTest::TearDown();
        appliquelangue(languedelenvironnement());
    }
    // textesfrancais receives the shown texts, the catalogue sources and the permitted texts, and
    // returns the lines still judged French; anything but an empty list fails, with the state
    // named by SCOPED_TRACE.
    void verifie(const QWidget& w, const QString& etat) {
        SCOPED_TRACE(etat.toStdString());
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textesfrancais(test::textesaffiches(w), sources, identiques), QStringList())
            << "texts still French";
    }
    // Every tab of the window's tab widgets, each shown in turn.
    void verifieonglets(QWidget& w, const QString& nom) {
        verifie(w, nom);
        // Every tab widget in the window has each of its pages made current and checked, so each
        // page's texts are read while that page is in front.
        for (QTabWidget* onglets : w.findChildren<QTabWidget*>())
            for (int i = 0; i < onglets->count(); ++i) {
                onglets->setCurrentIndex(i);
                verifie(w, nom + QStringLiteral(" › ") + onglets->tabText(i));
            }
    }
    // The catalogue messages are loaded once per fixture, when the fixture is built, before SetUp
    // runs.
    const test::Messages sources = test::messagescatalogue();
    // The dialog is opened through its menu command and checked tab by tab; a false result from
    // ouvrepar fails the test with the dialog's name.
    template <typename T> void verifiedialogue(QAction* commande, const QString& nom) {
        EXPECT_TRUE(test::ouvrepar<T>(commande, [&](T* d) { verifieonglets(*d, nom); }))
            << nom.toStdString();
    }
};

TEST_F(AnglaisTest, NoWindowShowsAFrenchText) {
    const std::array<QAction*, 5> modes{m().mnusubstrattemps, m().mnuvitemperature, m().mnuviph,
                                        m().mnuvienzyme, m().mnuvisubstrat};
    // Each of the five modes is chosen and the window started again, then its graph, values and
    // table views are checked.
    for (int mode = 0; mode < 5; ++mode) {
        choisitmode(modes[size_t(mode)]);
        demarre();
        const QString nom = QStringLiteral("main window, mode %1").arg(mode);
        verifie(*fenetre, nom + QStringLiteral(", graph"));
        m().mnuvaleurs->trigger();
        verifie(*fenetre, nom + QStringLiteral(", values"));
        m().mnutableau->trigger();
        verifieonglets(*fenetre, nom + QStringLiteral(", table"));
        // Returning to the graph leaves the next mode starting from the same view.
        m().mnugraphique->trigger();
    }
    verifiedialogue<Dlgcourbes>(m().mnulegendes, QStringLiteral("legends"));
    verifiedialogue<Bufferimpression>(m().mnuimprimergraphique, QStringLiteral("print page"));
    verifiedialogue<FenetreReglages>(m().mnumodele, QStringLiteral("settings"));
    verifiedialogue<Schemas>(m().mnuschemas, QStringLiteral("diagrams"));
    verifiedialogue<FrmAbout>(m().mnuapropos, QStringLiteral("about"));
    verifiedialogue<DlgRapport>(m().mnucompterendu, QStringLiteral("report"));
    verifiedialogue<FenetreAnalyse>(m().mnuanalyse, QStringLiteral("analysis"));
    // The mystery-variants dialog is built directly with the main window as parent, not through a
    // menu.
    DlgEnigme variantes(fenetre.get());
    variantes.show();
    verifie(variantes, QStringLiteral("mystery variants"));
    FrmSplash splash;
    splash.show();
    verifie(splash, QStringLiteral("splash"));
    m().mnuaide->trigger();
    // findChild gives null when no guide window exists, which is reported as a failure.
    if (auto* aide = fenetre->findChild<FenetreAide*>())
        verifie(*aide, QStringLiteral("guide"));
    else
        ADD_FAILURE() << "the guide did not open";
}

// The checks must see a French text left in a window, and let a permitted one through.
TEST(TextesFrancais, FindsTheFrenchAndLetsThePermittedThrough) {
    // Each pair is a French source and its English translation, in the form the catalogue messages
    // take.
    const auto m = [](const char* francais, const char* anglais) {
        return std::pair{QString::fromUtf8(francais), QString::fromUtf8(anglais)};
    };
    const test::Messages messages{m("Vitesse initiale", "Initial velocity"), m("pH %1", "pH %1"),
                                  m("Courbe %1 sur %2 (%3)", "Curve %1 of %2 (%3)"),
                                  m("%1 points.", "%1 points."),
                                  m("Courbe %1 : %2", "Curve %1: %2")};
    struct Cas {
        const char* texte;
        bool francais;
    };
    const Cas cas[] = {
        {"Vitesse initiale", true},
        {"Initial velocity", false},
        {"Température (°C)", true}, // letters only French uses
        {"Français", false},        // permitted
        {"pH 7", false},            // a source of fewer than three letters matches nothing
        {"Courbe 2 sur 5 (Amidon)", true},
        {"Curve 2 of 5 (Starch)", false},
        {"Courbe 2 sur 5 [Amidon]", false}, // the brackets are not the source's
        {"No points.", false},              // one plain word around arguments: English too
        {"Courbe 1 : Starch", true},        // reads as the French only
    };
    for (const Cas& c : cas) {
        // The prefix gives each text the form of a shown-text line; a flagged text comes back as
        // that whole line.
        const QString ligne = QStringLiteral("x QLabel: ") + QString::fromUtf8(c.texte);
        EXPECT_EQ(test::textesfrancais({ligne}, messages, identiques),
                  c.francais ? QStringList{ligne} : QStringList())
            << c.texte;
    }
    // Real catalogues must be found; with none, only the checks that need no catalogue would
    // remain.
    EXPECT_FALSE(test::messagescatalogue().empty()) << "the catalogues were not found";
}

} // namespace
} // namespace orvane
