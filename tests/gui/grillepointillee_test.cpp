// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "windows/bufferimpression.h"

#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace orvane {
namespace {

// The grid's grey, whatever the antialiasing blends it with the white around it.
bool gris(QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 60 && qRed(p) < 215;
}

// The grey lines of one direction in a picture: how many lines, and the longest unbroken grey
// run along any of them. A dotted line runs a dot long; a solid one the whole plot.
struct Lignes {
    int nombre = 0;
    int pluslongtrait = 0;
};

Lignes lignes(const QImage& image, bool verticales, int longueurmin) {
    const int n = verticales ? image.width() : image.height();
    const int long_ = verticales ? image.height() : image.width();
    Lignes r;
    bool precedente = false;
    for (int i = 0; i < n; ++i) {
        int grises = 0, trait = 0;
        for (int j = 0; j < long_; ++j) {
            const QRgb p = verticales ? image.pixel(i, j) : image.pixel(j, i);
            trait = gris(p) ? trait + 1 : 0;
            grises += gris(p);
            r.pluslongtrait = std::max(r.pluslongtrait, trait);
        }
        const bool ligne = grises >= longueurmin;
        r.nombre += ligne && !precedente; // neighbouring columns belong to one line
        precedente = ligne;
    }
    return r;
}

class GrillePointilleeTest : public test::FenetreTest {
  protected:
    // In each of the five modes (the velocity modes' low y range runs the vertical lines
    // far off the plot), the plot's grid lines are dotted in both directions.
    // On paper the curves print grey as well: the page is checked without them.
    void verifiemodes(const std::function<QImage()>& image, double echelle, const char* quoi,
                      bool courbes = true) {
        const std::array<QAction*, 5> modes{m().mnusubstrattemps, m().mnuvitemperature, m().mnuviph,
                                            m().mnuvienzyme, m().mnuvisubstrat};
        for (QAction* mode : modes) {
            SCOPED_TRACE(quoi);
            SCOPED_TRACE(mode->text().toStdString());
            choisitmode(mode);
            if (courbes)
                demarre();
            const QImage i = image();
            verifie(i, echelle);
            if (mode == modes[1])
                i.save(sortie(QStringLiteral("grille-%1.png").arg(QString::fromLatin1(quoi))));
        }
    }
    static void verifie(const QImage& image, double echelle) {
        const int dot = 2 * int(std::ceil(echelle)) + 2; // a dot, its edges blended
        const Lignes v = lignes(image, true, image.height() / 8);
        const Lignes h = lignes(image, false, image.width() / 8);
        EXPECT_GE(v.nombre, 2) << "vertical grid lines";
        EXPECT_GE(h.nombre, 2) << "horizontal grid lines";
        EXPECT_LE(v.pluslongtrait, dot) << "a vertical grid line is solid";
        EXPECT_LE(h.pluslongtrait, dot) << "a horizontal grid line is solid";
    }
    static QString sortie(const QString& nom) {
        const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(dossier);
        return dossier + QLatin1Char('/') + nom;
    }
    // The inside of a plot, clear of its axes and arrowheads.
    static QImage interieur(const QImage& image, const QRect& plot) {
        const int marge = plot.width() / 25;
        return image.copy(plot.adjusted(marge, marge, -marge, -marge));
    }
    QImage zone() {
        const QImage image = fenetre->cadregraphique()->zone()->rendu();
        return interieur(image, image.rect());
    }
    // The plot's part of an exported picture drawn `facteur` times its size.
    QImage zoneexportee(const QImage& image, double facteur) {
        const QRect z = fenetre->cadregraphique()->zone()->geometry();
        return interieur(
            image, QRectF(QPointF(z.topLeft()) * facteur, QSizeF(z.size()) * facteur).toRect());
    }
    QString exporte(const QString& nom) {
        const QString chemin = dossier.filePath(nom);
        dialogues.fichiers.push_back(chemin);
        m().mnuexportergraphique->trigger();
        return chemin;
    }

    QTemporaryDir dossier;
};

// On the screen, at the start-up size and maximised on 1280x1024 and 1920x1080 screens.
TEST_F(GrillePointilleeTest, DottedOnTheScreenAtEveryScale) {
    for (double s : {1.0, 1.6, 1.93}) {
        agrandit(s / fenetre->echelle().echelle());
        ASSERT_NEAR(fenetre->echelle().echelle(), s, 0.02);
        verifiemodes([this] { return zone(); }, s, qPrintable(QStringLiteral("ecran-%1").arg(s)));
    }
}

TEST_F(GrillePointilleeTest, DottedInEveryExport) {
    verifiemodes([this] { return zoneexportee(QImage(exporte(QStringLiteral("g.png"))), 2); }, 2,
                 "png");
    verifiemodes(
        [this] {
            QSvgRenderer svg(exporte(QStringLiteral("g.svg")));
            QImage image(fenetre->cadregraphique()->tailleexport() * 2, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            svg.render(&p);
            p.end();
            return zoneexportee(image, 2);
        },
        2, "svg");
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    verifiemodes(
        [this] { return zoneexportee(test::pagepdf(exporte(QStringLiteral("g.pdf")), 192), 2); }, 2,
        "pdf");
}

// On paper: the graph print page, printed to a PDF file as to a printer.
TEST_F(GrillePointilleeTest, DottedOnThePrintedPage) {
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QString pdf = dossier.filePath(QStringLiteral("page.pdf"));
    QPrinter& imprimante = fenetre->impression().imprimante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    verifiemodes(
        [&] {
            QFile::remove(pdf);
            test::quand<Bufferimpression>([](Bufferimpression* page) { page->Command1->click(); });
            m().mnuimprimergraphique->trigger();
            // The page's plot area, where it lies on the sheet, less its fixed axes.
            const QImage feuille = test::pagepdf(pdf, 150);
            const QRect encre = test::zoneencree(feuille);
            return feuille.copy(encre.adjusted(encre.width() / 5, encre.height() / 8,
                                               -encre.width() / 6, -encre.height() * 38 / 100));
        },
        150.0 / 96 * 11550 / 11430, "papier", false);
}

} // namespace
} // namespace orvane
