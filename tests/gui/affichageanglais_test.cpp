// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exportcsv.h"
#include "files/fichierexperiences.h"
#include "graph/textelegende.h"
#include "platform/langue.h"
#include "support/fenetreimpression.h"
#include "support/tableauimprime.h"
#include "tables/tableaudonnees.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace orvane {
namespace {

// The graph, the data table, the printouts and the files of a session while the interface
// turns English: the words change, the numbers and the files do not.
class AffichageAnglaisTest : public test::FenetreImpression {
  protected:
    void SetUp() override {
        test::FenetreImpression::SetUp();
        if (IsSkipped())
            return;
        demarre();
        c().hscsubstrat->setValue(80);
        demarre();
        ASSERT_EQ(mesures().nomsubstrat[0], QStringLiteral("Amidon"));
    }
    void TearDown() override {
        appliquelangue(languedelenvironnement());
        test::FenetreImpression::TearDown();
    }
    static void langue(Langue l) {
        appliquelangue(l);
        QCoreApplication::processEvents();
    }
    // The numbers of a printout, in the order read.
    static QStringList nombres(const QString& texte) {
        static const QRegularExpression nombre(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
        QStringList n;
        for (auto it = nombre.globalMatch(texte); it.hasNext();)
            n << it.next().captured();
        return n;
    }
    // The printout `sortie` of the session in French, then in English, as read back.
    std::pair<QString, QString> imprimedeuxlangues(Sortie sortie) {
        const QString fr = dossier.filePath(QStringLiteral("fr.pdf"));
        const QString en = dossier.filePath(QStringLiteral("en.pdf"));
        imprime(sortie, fr);
        langue(Langue::anglais);
        imprime(sortie, en);
        return {test::textepdf(fr), test::textepdf(en)};
    }
    const TableauDonnees& tableau() { return *fenetre->tableau(); }
    std::vector<LigneTableau> grille(int k) {
        std::vector<LigneTableau> lignes(rangeestableau);
        for (int r = 0; r < rangeestableau; ++r)
            for (int col = 0; col < colonnestableau; ++col)
                lignes[size_t(r)][size_t(col)] = tableau().grille(k).texte(r, col);
        return lignes;
    }
};

TEST_F(AffichageAnglaisTest, TheTablePrintoutReadsEnglishWithTheSameNumbers) {
    const auto [fr, en] = imprimedeuxlangues(Sortie::tableau);
    for (const char* mot : {"Substrat initial (g/l)", "Autre molécule (ua)", "Amidon :"})
        EXPECT_TRUE(fr.contains(QString::fromUtf8(mot))) << mot;
    for (const char* mot : {"Initial [S] (g/l)", "Other mol. (a.u.)", "Starch: 50"})
        EXPECT_TRUE(en.contains(QString::fromUtf8(mot))) << mot << " not in\n" << en.toStdString();
    EXPECT_FALSE(en.contains(QStringLiteral("Amidon")));
    EXPECT_EQ(nombres(en), nombres(fr));
    EXPECT_TRUE(test::echantillonscomplets(
        test::litableauimprime(dossier.filePath(QStringLiteral("en.pdf"))), 360));
}

TEST_F(AffichageAnglaisTest, TheGraphPrintPageNamesTheCatalogueInEnglishWithTheSameNumbers) {
    const auto [fr, en] = imprimedeuxlangues(Sortie::page);
    EXPECT_TRUE(fr.contains(QStringLiteral("Amidon (")));
    // Each legend reads whole on the page, in the language of the print.
    for (int k : {0, 1})
        EXPECT_TRUE(en.contains(textelegende(mesures(), k)))
            << textelegende(mesures(), k).toStdString() << " not in\n"
            << en.toStdString();
    EXPECT_TRUE(en.contains(QStringLiteral("Starch (")));
    EXPECT_FALSE(en.contains(QStringLiteral("Amidon")));
    EXPECT_EQ(nombres(en), nombres(fr));
}

TEST_F(AffichageAnglaisTest, TheTableTurnsEnglishAndBackToTheSameFrench) {
    m().mnutableau->trigger();
    const std::vector<LigneTableau> avant = grille(0);
    ASSERT_EQ(avant[0][4], QStringLiteral("Substrat initial (g/l)"));
    langue(Langue::anglais);
    // The headings at once, the names with the filling that the window asks for.
    EXPECT_EQ(tableau().grille(0).texte(0, 4), QStringLiteral("Initial [S] (g/l)"));
    EXPECT_EQ(tableau().grille(1).texte(0, 0), QStringLiteral("Time "));
    EXPECT_EQ(tableau().sstab1()->tabText(1), QStringLiteral("Expt 2"));
    EXPECT_EQ(tableau().btnimprtableau->text(), QStringLiteral("&Print"));
    fenetre->tableau()->affichelecontenudutableau();
    const std::vector<LigneTableau> anglais = grille(0);
    EXPECT_EQ(anglais[1][4], QStringLiteral("Starch: 50"));
    for (size_t r = 1; r < anglais.size(); ++r)
        for (size_t col : {0u, 1u, 2u, 6u, 7u})
            ASSERT_EQ(anglais[r][col], avant[r][col]) << "row " << r << ", column " << col;
    langue(Langue::francais);
    fenetre->tableau()->affichelecontenudutableau();
    EXPECT_EQ(grille(0), avant);
    EXPECT_EQ(tableau().sstab1()->tabText(1), QStringLiteral("Exp. 2"));
    EXPECT_EQ(tableau().btneffacerbis->text(), QStringLiteral("&Effacer"));
}

TEST_F(AffichageAnglaisTest, ThePlotIsTheSameAndThePointerTitlesFollowTheLanguage) {
    CadreGraphique& cadre = *fenetre->cadregraphique();
    const auto images = [&] {
        cadre.redessine();
        return std::array<QImage, 3>{cadre.zone()->grab().toImage(), cadre.axex()->grab().toImage(),
                                     cadre.axey()->grab().toImage()};
    };
    const auto francais = images();
    fenetre->pointeur().deplace(0, 60, 10);
    ASSERT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Temps (s)"));
    langue(Langue::anglais);
    // No move of the mouse: the titles are put in the new language where they stand.
    EXPECT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Time (s)"));
    EXPECT_EQ(f().titrelabelYpointeur->text(), QStringLiteral("Substrate (g/l)"));
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 1' 0\""));
    EXPECT_EQ(cadre.title(), QStringLiteral("Graph"));
    EXPECT_EQ(cadre.btnmaxplusconco2->toolTip(), QStringLiteral("Raise the y maximum"));
    EXPECT_TRUE(images() == francais) << "the plot or its scales changed with the language";

    // A read-out snapped to a curve names its experiment in the language of the moment.
    fenetre->pointeur().deplace(0, 0, 50, true);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Expt 1"));
    langue(Langue::francais);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Exp. 1"));
    EXPECT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Temps (s)"));
}

// The experiment file and the CSV hold the French texts whatever the interface's language.
TEST_F(AffichageAnglaisTest, FilesWrittenInEnglishAreTheFrenchBytes) {
    const std::array<QString, 3> listes{mesures().nomenzyme[0], mesures().nomsubstrat[0],
                                        mesures().nomautremol[0]};
    const QByteArray fichier = ecritfichier(p->reglages, mesures(), listes);
    const QByteArray csv = ecritcsv(mesures());
    ASSERT_TRUE(csv.contains("Amidon"));
    langue(Langue::anglais);
    EXPECT_TRUE(ecritfichier(p->reglages, mesures(), listes) == fichier);
    EXPECT_TRUE(ecritcsv(mesures()) == csv);
}

} // namespace
} // namespace orvane
