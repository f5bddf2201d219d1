// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/cadregraphique.h"
#include "graph/couleurs.h"
#include "model/catalogue.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// Only the exact grid grey counts, so an antialiased grey pixel with any other value does not.
bool estgris(QRgb p) {
    return qRed(p) == 128 && qGreen(p) == 128 && qBlue(p) == 128;
}
// Antialiased edges blend the red with the white background.
bool estrouge(QRgb p) {
    // Requiring green equal to blue keeps out greys and other hues.
    return qRed(p) > 200 && qRed(p) - qGreen(p) > 100 && qGreen(p) == qBlue(p);
}

// True when a pixel within `rayon` of (x, y) satisfies the test.
template <typename Test> bool auxalentours(const QImage& img, int x, int y, int rayon, Test test) {
    // Scans a square of side 2 × rayon + 1, which is nine pixels for rayon 1. Points outside the
    // image are skipped, so callers can pass edge coordinates.
    for (int dy = -rayon; dy <= rayon; ++dy)
        for (int dx = -rayon; dx <= rayon; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (img.rect().contains(p) && test(img.pixel(p)))
                return true;
        }
    return false;
}

class RenduTest : public ::testing::Test {
  protected:
    // The pH table is filled before vmphtemp receives it, and the measures are computed before the
    // frame is built on them. processEvents lets the shown frame lay out before any test reads its
    // geometry.
    void SetUp() override {
        initialisetablesph(p->tableph);
        p->mesures.courbeaffichee.fill(true);
        p->modele.temperature = 37;
        p->modele.specificite = 1;
        vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, p->reglages, p->tableph, p->modele);
        p->mesures.numexp = 0;
        executioninstantanee(*p, Curseurs{});

        cadre = std::make_unique<CadreGraphique>(p->mesures);
        toutescouleursdefaut(cadre->etat());
        cadre->show();
        QCoreApplication::processEvents();
    }

    QImage rendu() {
        cadre->redessine();
        return cadre->zone()->rendu();
    }

    // Logical pixel of a plot point for the default mode-0 bounds.
    QPoint pixel(double x, double y) const {
        // Maps x 0–360 across the width, and y from 50 at the top to 0 at the bottom; in the 505 ×
        // 305 zone, (60, 10) lands at (84, 244).
        const QSize t = cadre->zone()->size();
        return {int(std::lround(x * t.width() / 360.0)),
                int(std::lround((50 - y) * t.height() / 50.0))};
    }

    // cadre is built on p->mesures and declared after p, so it is destroyed first.
    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    std::unique_ptr<CadreGraphique> cadre;
};

TEST_F(RenduTest, LaidOutFromTwips) {
    // Each axis strip overlaps the zone by one pixel: the zone ends at 329 and 89, and the strips
    // start at 328 and 88.
    EXPECT_EQ(cadre->zone()->geometry(), QRect(88, 24, 505, 305));
    EXPECT_EQ(cadre->axex()->geometry(), QRect(88, 328, 505, 25));
    EXPECT_EQ(cadre->axey()->geometry(), QRect(64, 24, 25, 305));
    EXPECT_EQ(cadre->title(), QStringLiteral("Représentation graphique"));
    EXPECT_EQ(cadre->lblordonnees()->text(), QStringLiteral("substrat (g/l)"));
    EXPECT_EQ(cadre->lblaxetemps()->text(), QStringLiteral("temps"));
}

TEST_F(RenduTest, DefaultGraphShowsTheGridAndTheRedAmylaseCurve) {
    const QImage img = rendu();
    // The images are kept for inspection in ORVANE_TEST_OUTPUT, or else in the temp directory;
    // nothing checks them.
    const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(dossier);
    img.save(dossier + QStringLiteral("/graph-mode0-amylase.png"));
    cadre->grab().save(dossier + QStringLiteral("/graph-frame-mode0-amylase.png"));

    // For each 60 s step, counts the rows that have grey within one pixel of the line's column; a
    // count above 40 is asked, not the full height.
    for (int x = 60; x <= 300; x += 60) {
        const int colonne = pixel(x, 0).x();
        int gris = 0;
        for (int ligne = 0; ligne < img.height(); ++ligne)
            gris += auxalentours(img, colonne, ligne, 1, estgris);
        EXPECT_GT(gris, 40) << "vertical grid line at x = " << x;
    }
    for (int y = 10; y <= 40; y += 10) {
        const int rangee = pixel(0, y).y();
        int gris = 0;
        for (int colonne = 0; colonne < img.width(); ++colonne)
            gris += auxalentours(img, colonne, rangee, 1, estgris);
        EXPECT_GT(gris, 60) << "horizontal grid line at y = " << y;
    }
    // No grid line between two steps.
    int grisentre = 0;
    // x = 30 falls midway between steps, at column lround(30 × 505 / 360) = 42; a few grey pixels
    // from the horizontal lines crossing it are allowed.
    for (int ligne = 0; ligne < img.height(); ++ligne)
        grisentre += estgris(img.pixel(pixel(30, 0).x(), ligne));
    EXPECT_LT(grisentre, 12);

    // Up to where the curve nears the x axis, which is drawn over it.
    for (int i = 10; p->mesures.tabvaleur[i][0] > 2; i += 10) {
        // Sample i sits at x = i and is checked every tenth sample until its value drops to 2 or
        // below; a radius of 2 leaves room for antialiasing.
        const QPoint q = pixel(i, p->mesures.tabvaleur[i][0]);
        EXPECT_TRUE(auxalentours(img, q.x(), q.y(), 2, estrouge)) << "sample " << i;
    }
}

TEST_F(RenduTest, NothingRedOutsideThePlot) {
    // grab() also covers the axes and the buttons, so a red pixel outside the zone's geometry
    // means the curve was drawn past the plot.
    p->mesures.xmax = 180; // half of the curve lies beyond the visible range
    cadre->redessine();
    const QImage cadreentier = cadre->grab().toImage();
    const QRect zone = cadre->zone()->geometry();
    int dehors = 0;
    for (int y = 0; y < cadreentier.height(); ++y)
        for (int x = 0; x < cadreentier.width(); ++x)
            if (!zone.contains(x, y) && estrouge(cadreentier.pixel(x, y)))
                ++dehors;
    EXPECT_EQ(dehors, 0);
}

TEST_F(RenduTest, BoundButtonsMoveTheirBoundAndRedraw) {
    int redessins = 0;
    QObject::connect(cadre.get(), &CadreGraphique::redessine_fait, [&] { ++redessins; });
    // The minus button lowers xmax by 30 and the plus button raises it, but not past 360. A click
    // that changes nothing does not redraw, so the count stays 2.
    cadre->btnmaxmoinstemps->click();
    EXPECT_EQ(p->mesures.xmax, 330);
    EXPECT_EQ(redessins, 1);
    cadre->btnmaxplustemps->click();
    cadre->btnmaxplustemps->click(); // already at the default: nothing to do
    EXPECT_EQ(p->mesures.xmax, 360);
    EXPECT_EQ(redessins, 2);
    // Each y button moves its bound by 1 and redraws.
    cadre->btnminplusconco2->click();
    cadre->btnmaxplusconco2->click();
    EXPECT_EQ(p->mesures.ymin, 1);
    EXPECT_EQ(p->mesures.ymax, 51);
    EXPECT_EQ(redessins, 4);
}

TEST_F(RenduTest, HiddenCurveIsNotDrawn) {
    p->mesures.courbeaffichee[0] = false;
    const QImage img = rendu();
    // ASSERT stops at the first red pixel instead of reporting every one.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_FALSE(estrouge(img.pixel(x, y))) << x << "," << y;
}

TEST_F(RenduTest, LineDrawnTwiceInInvertModeLeavesThePictureAsItWas) {
    rendu();
    SurfaceImage& s = cadre->zone()->surface();
    const QImage avant = s.image().copy();
    // In invert mode, a second identical line undoes the first and brings back the saved copy bit
    // for bit.
    s.definirmodedessin(ModeDessin::inversion);
    s.definirlargeur(1);
    s.ligne(20, 45, 300, 5);
    EXPECT_NE(s.image(), avant);
    s.ligne(20, 45, 300, 5);
    EXPECT_EQ(s.image(), avant);
}

TEST_F(RenduTest, HighDensityImageKeepsLogicalCoordinates) {
    // A device pixel ratio of 2 doubles the 100 × 50 logical size. echelle puts user y 10 at the
    // top and 0 at the bottom, so user (50, 5) is logical (50, 25) and the line at x 50 covers
    // physical column 100.
    SurfaceImage s(QSize(100, 50), 2.0);
    s.echelle(0, 10, 100, 0);
    s.efface();
    s.definirlargeur(1);
    s.ligne(50, 0, 50, 10);
    const QImage& img = s.image();
    EXPECT_EQ(img.size(), QSize(200, 100));
    EXPECT_EQ(s.verslogique({50, 5}), QPointF(50, 25));
    EXPECT_EQ(s.versutilisateur({25, 25}), QPointF(25, 5));
    EXPECT_NE(img.pixel(100, 50), qRgb(255, 255, 255));
}

} // namespace
} // namespace orvane
