// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/cadregraphique.h"
#include "graph/couleurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// The colours as published, red, green and blue, one per experiment: checked on the picture
// drawn, whatever type the program keeps them in.
struct Rvb {
    int r, v, b;
};
const Rvb couleursexperiences[10] = {
    {255, 0, 0},   {0, 0, 255},   {0, 255, 0},   {0, 255, 255}, {255, 128, 0},
    {255, 0, 255}, {255, 255, 0}, {128, 136, 0}, {0, 136, 136}, {128, 136, 172},
};
constexpr QRgb fond = qRgb(255, 255, 255);
constexpr QRgb grille = qRgb(128, 128, 128);
constexpr QRgb bleuaxes = qRgb(0, 0, 255);

QString nom(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The colours found in a column of pixels around a row.
QSet<QRgb> autour(const QImage& img, int x, int y, int rayon) {
    QSet<QRgb> vues;
    for (int dy = -rayon; dy <= rayon; ++dy)
        if (img.rect().contains(x, y + dy))
            vues.insert(img.pixel(x, y + dy) & 0xFFFFFF);
    return vues;
}

QString noms(const QSet<QRgb>& couleurs) {
    QStringList l;
    for (QRgb c : couleurs)
        l << nom(c);
    l.sort();
    return l.join(' ');
}

// Ten flat curves of two samples in mode 0, experiment k at 2.5 + 5k g/l, between the grid's
// lines, with the time axis shortened to two seconds: each curve is one straight segment
// across the plot, which the graph draws without smoothing, so its pixels have the curve's own
// colour exactly.
class CouleursTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m->numexp = 9;
        m->xmax = 2;
        for (size_t k = 0; k < nbexperiences; ++k) {
            m->courbeaffichee[k] = true;
            m->dernierpoint[k] = 1;
            for (size_t i = 0; i <= 1; ++i)
                m->tabvaleur[i][k] = float(2.5 + 5.0 * double(k));
        }
        cadre = std::make_unique<CadreGraphique>(*m);
        toutescouleursdefaut(cadre->etat());
        cadre->show();
        QCoreApplication::processEvents();
        cadre->redessine();
        image = cadre->zone()->rendu();
        const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(dossier);
        image.save(dossier + QStringLiteral("/graph-ten-colours.png"));
    }

    QPoint pixel(double x, double y) const {
        return {int(std::lround(x * image.width() / 2.0)),
                int(std::lround((50 - y) * image.height() / 50.0))};
    }

    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
    std::unique_ptr<CadreGraphique> cadre;
    QImage image;
};

TEST_F(CouleursTest, EachExperimentIsDrawnInItsOwnColour) {
    for (int k = 0; k < nbexperiences; ++k) {
        const Rvb c = couleursexperiences[k];
        const QRgb attendue = qRgb(c.r, c.v, c.b) & 0xFFFFFF;
        for (double x : {0.3, 0.6, 0.9}) {
            const QPoint p = pixel(x, 2.5 + 5.0 * k);
            const QSet<QRgb> vues = autour(image, p.x(), p.y(), 3);
            EXPECT_TRUE(vues.contains(attendue))
                << "experiment " << k + 1 << " at x = " << x << ": expected "
                << nom(attendue).toStdString() << ", found " << noms(vues).toStdString();
        }
    }
}

TEST_F(CouleursTest, WhiteBackgroundGreyGridBlueAxisStrips) {
    // Between curves and grid lines: the background.
    const QPoint b = pixel(0.5, 5);
    EXPECT_EQ(image.pixel(b) & 0xFFFFFF, fond & 0xFFFFFF);
    // The dotted grid line at 10 g/l, between two curves.
    int gris = 0;
    const int rangee = pixel(0, 10).y();
    for (int x = 0; x < image.width(); ++x)
        for (int dy = -1; dy <= 1; ++dy)
            gris += (image.pixel(x, rangee + dy) & 0xFFFFFF) == (grille & 0xFFFFFF);
    EXPECT_GT(gris, image.width() / 4) << "no grid grey " << nom(grille).toStdString();
    // The y strip's ticks and labels are blue.
    const QImage bande = cadre->axey()->rendu();
    int bleus = 0;
    for (int y = 0; y < bande.height(); ++y)
        for (int x = 0; x < bande.width(); ++x)
            bleus += (bande.pixel(x, y) & 0xFFFFFF) == (bleuaxes & 0xFFFFFF);
    EXPECT_GT(bleus, 20) << "no blue ticks or labels on the y strip";
}

} // namespace
} // namespace orvane
