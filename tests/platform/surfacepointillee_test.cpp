// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surfaceimage.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace orvane {
namespace {

const QColor gris(128, 128, 128);

// Vertical lines from y = 0 to 1000 over a y range of 0 to 4: as the grid draws them in the
// velocity modes, running 250 plot heights above the plot.
void dessinegrille(SurfaceImage& s) {
    s.echelle(5, 4, 90, 0);
    s.efface();
    s.definircouleuravant(gris);
    s.definirstyle(StyleTrait::pointille);
    s.definirlargeur(1);
    for (int x = 10; x <= 90; x += 10)
        s.ligne(x, 0, x, 1000);
    s.ligne(5, 1000, 90, -3); // slanted, from far off too
}

// The same lines drawn whole on a painter, as the toolkit draws them.
QImage entieres(SurfaceImage& s, QSize taille, double ratio) {
    QImage image((QSizeF(taille) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    QPen stylo(gris);
    stylo.setWidthF(1);
    stylo.setStyle(Qt::DotLine);
    stylo.setCapStyle(Qt::FlatCap);
    p.setPen(stylo);
    for (int x = 10; x <= 90; x += 10)
        p.drawLine(s.verslogique({double(x), 0}), s.verslogique({double(x), 1000}));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(s.verslogique({5, 1000}), s.verslogique({90, -3}));
    return image;
}

int pluslongtraitvertical(const QImage& image, int x) {
    int plus = 0, trait = 0;
    for (int y = 0; y < image.height(); ++y) {
        trait = image.pixel(x, y) == qRgb(128, 128, 128) ? trait + 1 : 0;
        plus = std::max(plus, trait);
    }
    return plus;
}

// At scale 1 cutting the lines to the surface changes no pixel.
TEST(SurfacePointillee, AtScaleOneTheDotsFallWhereTheWholeLinesPutThem) {
    const QSize taille(505, 305);
    SurfaceImage s(taille, 1);
    dessinegrille(s);
    EXPECT_EQ(s.image(), entieres(s, taille, 1));
}

// Larger, the whole lines turn solid; the surface's stay dotted, dots and gaps scaled.
TEST(SurfacePointillee, LargerTheLinesStayDotted) {
    const QSize taille(505, 305);
    for (double ratio : {1.5, 2.0, 2.4}) {
        SCOPED_TRACE(ratio);
        SurfaceImage s(taille, ratio);
        dessinegrille(s);
        const QImage image = s.image();
        const int x = int(std::lround(s.verslogique({50, 0}).x() * ratio));
        EXPECT_LE(pluslongtraitvertical(image, x), int(std::ceil(ratio)) + 1);
        EXPECT_GE(pluslongtraitvertical(image, x), 1);
        // The toolkit's whole line, for comparison: it would be solid.
        EXPECT_GT(pluslongtraitvertical(entieres(s, taille, ratio), x), image.height() / 2);
    }
}

} // namespace
} // namespace orvane
