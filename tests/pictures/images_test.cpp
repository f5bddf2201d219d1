// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/imagesmolecules.h"
#include "pictures/rendumoleculaire.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Coarse colour classes used to judge rendered pixels regardless of shading.
enum class Famille { noir, gris, rouge, bleu, vert, jaune, autre };

// Which colour a pixel mostly is, whatever its shading.
Famille famille(QColor c) {
    // Checks run in order, so a pale tint falls into gris before any hue test. For example, (200,
    // 180, 170) has a spread of 30, below 200 / 5 = 40, so it counts as grey. Blue is looser on
    // green, needing only 1.5×: (40, 100, 200) counts as blue.
    const int r = c.red(), v = c.green(), b = c.blue();
    const int haut = std::max({r, v, b}), bas = std::min({r, v, b});
    if (haut < 12)
        return Famille::noir;
    if (haut - bas < haut / 5)
        return Famille::gris;
    if (r > 2 * v && r > 2 * b)
        return Famille::rouge;
    if (b > 2 * r && b > v * 3 / 2)
        return Famille::bleu;
    if (v > 2 * r && v > 2 * b)
        return Famille::vert;
    if (r > 2 * b && v > 2 * b)
        return Famille::jaune;
    return Famille::autre;
}

// Returns each class's fraction of the picture's pixels. Classes never seen get no key, which is
// why tests check absence with count rather than at.
std::map<Famille, double> parts(const QImage& image) {
    std::map<Famille, double> n;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n[famille(image.pixelColor(x, y))] += 1.0 / (image.width() * image.height());
    return n;
}

const Molecule enzymes[] = {
    Molecule::amylase, Molecule::pepsine,    Molecule::trypsine,       Molecule::threoninedeaminase,
    Molecule::maltase, Molecule::hexokinase, Molecule::ecrandemarrage, Molecule::apropos};

// Building twice must give identical atom lists of more than 500 atoms. Rendering twice must give
// pixel-equal images.
TEST(ImagesMolecules, EachModelIsTheSameFromRunToRun) {
    for (const Molecule m : enzymes) {
        SCOPED_TRACE(int(m));
        const std::vector<Atome> a = construitmodele(planmolecule(m));
        const std::vector<Atome> b = construitmodele(planmolecule(m));
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GT(a.size(), 500u);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](const Atome& x, const Atome& y) {
            return x.x == y.x && x.y == y.y && x.z == y.z && x.rayon == y.rayon &&
                   x.teinte == y.teinte;
        }));
        EXPECT_EQ(rendmolecule(m, QSize(160, 120), 1), rendmolecule(m, QSize(160, 120), 1));
    }
}

// Space-filling models in CPK colours on black: carbon grey with red oxygens, blue nitrogens
// and white hydrogens showing; pepsin in its key's two colours only.
TEST(ImagesMolecules, ModelsFillThePictureInTheirColours) {
    // Pictures go to the directory named by the variable, or to the system temp directory. mkpath
    // creates it if needed.
    const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(dossier);
    for (const Molecule m : enzymes) {
        SCOPED_TRACE(int(m));
        const QImage image = rendmolecule(m, QSize(240, 180), 1);
        image.save(dossier + QStringLiteral("/molecule-%1.png").arg(int(m)));
        // Both corners stay black, so the model is framed with background around it.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(239, 179), QColor(Qt::black));
        const auto p = parts(image);
        EXPECT_GT(1 - p.at(Famille::noir), 0.35) << "the model fills the picture";
        if (m == Molecule::pepsine) {
            EXPECT_GT(p.at(Famille::bleu), 0.2);
            EXPECT_GT(p.at(Famille::vert), 0.005);
            // A count of 0 means no pixel at all was classed red.
            EXPECT_EQ(p.count(Famille::rouge), 0u);
        } else {
            EXPECT_GT(p.at(Famille::gris), 0.1);
            EXPECT_GT(p.at(Famille::rouge), 0.02);
            EXPECT_GT(p.at(Famille::bleu), 0.01);
            EXPECT_EQ(p.count(Famille::vert), 0u);
        }
    }
}

// Places an atom on the y = 0 plane with radius 1.5. Only x and z vary, so tests control overlap
// on screen and depth separately.
Atome atome(float x, float z, Teinte t) {
    return {x, 0, z, 1.5f, t};
}

// Where two atoms overlap on the picture, the nearer one shows, whichever comes first.
TEST(RenduMoleculaire, NearAtomsHideFarOnes) {
    // The list keeps oxygen first in both runs and only the z values swap. The middle pixel's
    // colour therefore follows depth, with larger z showing, not list order.
    for (const bool oxygenedevant : {true, false}) {
        SCOPED_TRACE(oxygenedevant);
        const std::vector<Atome> atomes{atome(-0.5f, oxygenedevant ? 1 : -1, Teinte::oxygene),
                                        atome(0.5f, oxygenedevant ? -1 : 1, Teinte::azote)};
        const QImage image = rendmodele(atomes, QSize(100, 60), 1);
        // At the image centre the two spheres, 1 apart with radius 1.5, overlap.
        const Famille milieu = famille(image.pixelColor(50, 30));
        EXPECT_EQ(milieu, oxygenedevant ? Famille::rouge : Famille::bleu);
    }
}

// One sphere lit from the upper left: brighter there than at its lower right, and dark
// around it.
TEST(RenduMoleculaire, SpheresAreShadedFromTheUpperLeft) {
    // A single sphere centred in the image. (35, 35) and (65, 65) are symmetric about its centre,
    // so the lightness gap of more than 40 comes from lighting alone.
    const QImage image = rendmodele({atome(0, 0, Teinte::hydrogene)}, QSize(100, 100), 1);
    const int hautgauche = image.pixelColor(35, 35).lightness();
    const int basdroite = image.pixelColor(65, 65).lightness();
    EXPECT_GT(hautgauche, basdroite + 40);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
}

// Ratio 2 doubles the pixel size to 162 × 130 while recording the ratio, so the logical size stays
// 81 × 65. An empty atom list still gives a black picture.
TEST(RenduMoleculaire, RendersAtTheDevicePixelRatio) {
    const std::vector<Atome> atomes = construitmodele(planmolecule(Molecule::apropos));
    const QImage image = rendmodele(atomes, QSize(81, 65), 2);
    EXPECT_EQ(image.size(), QSize(162, 130));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(81, 65));
    const QImage vide = rendmodele({}, QSize(10, 10), 1);
    EXPECT_EQ(vide.pixelColor(5, 5), QColor(Qt::black));
}

// Equal cache keys mean the same size returns the stored pixmap rather than a new render. A width
// one pixel larger yields a different pixmap at the requested size.
TEST(ImagesMolecules, EachSizeIsRenderedOnce) {
    const QPixmap a = imagemolecule(Molecule::apropos, QSize(81, 65), 1);
    const QPixmap b = imagemolecule(Molecule::apropos, QSize(81, 65), 1);
    const QPixmap c = imagemolecule(Molecule::apropos, QSize(82, 65), 1);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(a.cacheKey(), c.cacheKey());
    EXPECT_EQ(c.size(), QSize(82, 65));
}

} // namespace
} // namespace orvane
