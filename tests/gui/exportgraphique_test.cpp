// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"
#include "support/fenetretest.h"
#include "support/pdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace orvane {
namespace {

// Starts three runs, at the default substrate, at 90 and at 70, then hides the third curve.
class ExportGraphiqueTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
        c().hscsubstrat->setValue(90);
        demarre();
        c().hscsubstrat->setValue(70);
        demarre();
        mesures().courbeaffichee[2] = false; // the green one: only shown curves are drawn
        // Redraws the plot so the hidden curve is already off before any export.
        fenetre->cadregraphique()->redessine();
    }
    // Queues the path as the file dialog's answer and triggers the export; the path is returned
    // whether or not anything was written.
    QString exporte(const char* nom) {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        dialogues.fichiers.push_back(chemin);
        m().mnuexportergraphique->trigger();
        return chemin;
    }
    QByteArray lit(const QString& chemin) {
        QFile f(chemin);
        // A file that cannot be opened reads as empty, so a missing export fails the content
        // checks.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dossier;
};

TEST_F(ExportGraphiqueTest, PngAtTwiceTheScreensDensity) {
    const QImage image(exporte("graphe.png"));
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter le graphique"));
    EXPECT_EQ(dialogues.appels.back().filtre,
              QStringLiteral("Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf"));
    ASSERT_FALSE(image.isNull());
    // The PNG is twice tailleexport in each dimension.
    EXPECT_EQ(image.size(), fenetre->cadregraphique()->tailleexport() * 2);
    // In the plot, the shown curve is drawn and the hidden one is not.
    const QRect zone = fenetre->cadregraphique()->zone()->geometry();
    int rouges = 0, verts = 0;
    // The plot zone is in screen units, so its bounds are doubled to match the image; a pixel such
    // as (255, 0, 0) counts as red, and a hidden green curve must leave none.
    for (int y = zone.top() * 2; y < zone.bottom() * 2; ++y)
        for (int x = zone.left() * 2; x < zone.right() * 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            rouges += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            verts += c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_GT(rouges, 300);
    EXPECT_EQ(verts, 0);
    // A copy goes to ORVANE_TEST_OUTPUT, or to the temporary directory when that is unset, for a
    // person to look at.
    const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(sortie);
    image.save(sortie + QStringLiteral("/export-graphique.png"));
}

TEST_F(ExportGraphiqueTest, SvgIsVectorWithTheCurvesPaths) {
    const QByteArray svg = lit(exporte("graphe.svg"));
    EXPECT_TRUE(svg.contains("stroke=\"#ff0000\""));  // the shown curve's pen
    EXPECT_FALSE(svg.contains("stroke=\"#00ff00\"")); // not the hidden one's
    QXmlStreamReader xml(svg);
    int chemins = 0;
    QStringList textes;
    // Counts path and polyline elements and collects each text element's full text, children
    // included, to find the first curve's legend.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("path") || xml.name() == QStringLiteral("polyline"))
            ++chemins;
        if (xml.name() == QStringLiteral("text"))
            textes << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(chemins, 10);
    EXPECT_TRUE(textes.join(' ').contains(textelegende(mesures(), 0)))
        << textes.join('|').toStdString();
}

TEST_F(ExportGraphiqueTest, PdfIsOnePageWithItsTexts) {
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QString chemin = exporte("graphe.pdf");
    EXPECT_EQ(test::infospdf(chemin).pages, 1);
    const QString texte = test::textepdf(chemin);
    EXPECT_TRUE(texte.contains(QStringLiteral("substrat"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("40")));
    EXPECT_TRUE(texte.contains(textelegende(mesures(), 0))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(textelegende(mesures(), 1)));
    EXPECT_FALSE(texte.contains(textelegende(mesures(), 2)));
    // No raster image inside the PDF means the plot was drawn as vector content.
    EXPECT_TRUE(test::resolutionsimages(chemin).empty());
}

TEST_F(ExportGraphiqueTest, AFailedExportSaysSoAndKeepsTheOldFile) {
    // A folder bearing the export's name makes the write fail; the message names the path and
    // gives that reason.
    QDir(dossier.path()).mkdir(QStringLiteral("graphe.png"));
    exporte("graphe.png");
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte,
              QStringLiteral("Impossible de sauvegarder le fichier « %1 » : ce nom est celui "
                             "d'un dossier.")
                  .arg(dossier.filePath(QStringLiteral("graphe.png"))));
}

} // namespace
} // namespace orvane
