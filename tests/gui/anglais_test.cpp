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
    {"Amylase|Pepsine|Trypsine", "placeholder"},
};

class AnglaisTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        test::FenetreTest::SetUp();
        demarre();
        appliquelangue(Langue::anglais);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        test::FenetreTest::TearDown();
        appliquelangue(languedelenvironnement());
    }
    void verifie(const QWidget& w, const QString& etat) {
        SCOPED_TRACE(etat.toStdString());
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textesfrancais(test::textesaffiches(w), sources, identiques), QStringList())
            << "texts still French";
    }
    // Every tab of the window's tab widgets, each shown in turn.
    void verifieonglets(QWidget& w, const QString& nom) {
        verifie(w, nom);
        for (QTabWidget* onglets : w.findChildren<QTabWidget*>())
            for (int i = 0; i < onglets->count(); ++i) {
                onglets->setCurrentIndex(i);
                verifie(w, nom + QStringLiteral(" › ") + onglets->tabText(i));
            }
    }
    const QStringList sources = test::sourcesfrancaises();
    template <typename T> void verifiedialogue(QAction* commande, const QString& nom) {
        EXPECT_TRUE(test::ouvrepar<T>(commande, [&](T* d) { verifieonglets(*d, nom); }))
            << nom.toStdString();
    }
};

TEST_F(AnglaisTest, NoWindowShowsAFrenchText) {
    const std::array<QAction*, 5> modes{m().mnusubstrattemps, m().mnuvitemperature, m().mnuviph,
                                        m().mnuvienzyme, m().mnuvisubstrat};
    for (int mode = 0; mode < 5; ++mode) {
        modes[size_t(mode)]->trigger();
        demarre();
        const QString nom = QStringLiteral("main window, mode %1").arg(mode);
        verifie(*fenetre, nom + QStringLiteral(", graph"));
        m().mnuvaleurs->trigger();
        verifie(*fenetre, nom + QStringLiteral(", values"));
        m().mnutableau->trigger();
        verifieonglets(*fenetre, nom + QStringLiteral(", table"));
        m().mnugraphique->trigger();
    }
    verifiedialogue<Dlgcourbes>(m().mnulegendes, QStringLiteral("legends"));
    verifiedialogue<Bufferimpression>(m().mnuimprimergraphique, QStringLiteral("print page"));
    verifiedialogue<FenetreReglages>(m().mnumodele, QStringLiteral("settings"));
    verifiedialogue<Schemas>(m().mnuschemas, QStringLiteral("diagrams"));
    verifiedialogue<FrmAbout>(m().mnuapropos, QStringLiteral("about"));
    verifiedialogue<DlgRapport>(m().mnucompterendu, QStringLiteral("report"));
    verifiedialogue<FenetreAnalyse>(m().mnuanalyse, QStringLiteral("analysis"));
    DlgEnigme variantes(fenetre.get());
    variantes.show();
    verifie(variantes, QStringLiteral("mystery variants"));
    FrmSplash splash;
    splash.show();
    verifie(splash, QStringLiteral("splash"));
    m().mnuaide->trigger();
    if (auto* aide = fenetre->findChild<FenetreAide*>())
        verifie(*aide, QStringLiteral("guide"));
    else
        ADD_FAILURE() << "the guide did not open";
}

// The checks must see a French text left in a window, and let a permitted one through.
TEST(TextesFrancais, FindsTheFrenchAndLetsThePermittedThrough) {
    const QStringList textes{
        QStringLiteral("a QLabel: Vitesse initiale"), QStringLiteral("b QLabel: Initial velocity"),
        QStringLiteral("c QLabel: Température (°C)"), QStringLiteral("d QLabel: Français")};
    const QStringList sources{QStringLiteral("Vitesse initiale"), QStringLiteral("pH %1")};
    EXPECT_EQ(test::textesfrancais(textes, sources, identiques),
              QStringList({textes[0], textes[2]}));
    EXPECT_EQ(test::textesfrancais({QStringLiteral("e QLabel: pH 7")}, sources, identiques),
              QStringList())
        << "a source of fewer than three letters matches nothing";
    EXPECT_FALSE(test::sourcesfrancaises().isEmpty()) << "the catalogues were not found";
}

} // namespace
} // namespace orvane
