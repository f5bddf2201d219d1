// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"
#include "graph/textespointeur.h"
#include "platform/langue.h"
#include "tables/textestableau.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// The names the legends and the data table show: the catalogue's in the interface's language,
// the ones the user typed as typed, even when they read like a catalogue name.
class NomsAffichesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Slot 0 run with catalogue names; slot 1 with the custom enzyme, its names typed the
        // same as catalogue ones.
        for (size_t k : {0u, 1u}) {
            m->nomenzyme[k] = QStringLiteral("Pepsine");
            m->nomsubstrat[k] = QStringLiteral("Amidon");
            m->nomautremol[k] = QStringLiteral("Glycérol");
            m->tabenzyme[0][k] = 5;
            m->tabsubstrat[0][k] = 50;
            m->tabautremol[0][k] = 2;
            m->tabtemperature[0][k] = 37;
            m->tabph[0][k] = 7.5f;
        }
        m->nomssaisis[1] = true;
        m->numexp = 1;
    }
    void TearDown() override { appliquelangue(languedelenvironnement()); }
    static void langue(Langue l) {
        appliquelangue(l);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
};

TEST_F(NomsAffichesTest, CatalogueNamesAreTranslatedTypedOnesNever) {
    struct Cas {
        Langue langue;
        int k;
        const char* legende;
        const char* enzyme; // the data table's cells
        const char* substrat;
        const char* autremol;
    };
    const Cas cas[] = {
        {Langue::francais, 0, "Pepsine ( 5) Amidon ( 50) Glycérol ( 2) 37°C pH: 7.5", "Pepsine : 5",
         "Amidon : 50", "Glycérol : 2"},
        {Langue::francais, 1, "Pepsine ( 5) Amidon ( 50) Glycérol ( 2) 37°C pH: 7.5", "Pepsine : 5",
         "Amidon : 50", "Glycérol : 2"},
        {Langue::anglais, 0, "Pepsin ( 5) Starch ( 50) Glycerol ( 2) 37°C pH: 7.5", "Pepsin: 5",
         "Starch: 50", "Glycerol: 2"},
        {Langue::anglais, 1, "Pepsine ( 5) Amidon ( 50) Glycérol ( 2) 37°C pH: 7.5", "Pepsine: 5",
         "Amidon: 50", "Glycérol: 2"},
    };
    const QLocale fr(QLocale::French);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.legende);
        langue(c.langue);
        EXPECT_EQ(textelegende(*m, c.k), QString::fromUtf8(c.legende));
        const LigneTableau ligne = lignetableau(*m, 0, c.k, fr);
        EXPECT_EQ(ligne[3], QString::fromUtf8(c.enzyme));
        EXPECT_EQ(ligne[4], QString::fromUtf8(c.substrat));
        EXPECT_EQ(ligne[5], QString::fromUtf8(c.autremol));
        // Only words change: the numbers keep the user's locale.
        EXPECT_EQ(ligne[1], QStringLiteral("7,5"));
    }
}

// Every heading and title is English where it has words, in the same places as the French.
TEST_F(NomsAffichesTest, HeadingsAndPointerTitlesInEnglishFillTheSamePlaces) {
    for (int mode = 0; mode < nbmodes; ++mode) {
        SCOPED_TRACE(mode);
        langue(Langue::francais);
        const LigneTableau francais = entetestableau(ModeRepresentation(mode));
        const TitresPointeur titresfr = *titrespointeur(ModeRepresentation(mode));
        langue(Langue::anglais);
        const LigneTableau anglais = entetestableau(ModeRepresentation(mode));
        const TitresPointeur titresen = *titrespointeur(ModeRepresentation(mode));
        for (size_t c = 0; c < francais.size(); ++c) {
            EXPECT_EQ(anglais[c].isEmpty(), francais[c].isEmpty()) << c;
            // A heading keeps its trailing blank, which spaces the printout's columns.
            EXPECT_EQ(anglais[c].endsWith(u' '), francais[c].endsWith(u' ')) << c;
            if (!francais[c].isEmpty() && francais[c].trimmed() != QStringLiteral("pH"))
                EXPECT_NE(anglais[c], francais[c]) << francais[c].toStdString();
        }
        for (const auto membre : {&TitresPointeur::x, &TitresPointeur::y,
                                  &TitresPointeur::ordonnees, &TitresPointeur::abscisses})
            if (titresfr.*membre != QStringLiteral("pH"))
                EXPECT_NE(titresen.*membre, titresfr.*membre) << (titresfr.*membre).toStdString();
    }
    langue(Langue::anglais);
    EXPECT_EQ(entetestableau(ModeRepresentation::substrattemps)[4],
              QStringLiteral("Initial [S] (g/l)"));
    EXPECT_EQ(titrespointeur(ModeRepresentation::vitesseenzyme)->x,
              QStringLiteral("Enzyme (a.u.)"));
}

} // namespace
} // namespace orvane
