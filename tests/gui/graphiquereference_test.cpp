// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scenesgraphique.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The graph drawn at scale 1 is the same, pixel for pixel, as the reference pictures rendered
// by tests/support/referencesgraphique.cpp before the drawing was made faster: every mode
// with ten full curves, the dotted grids, the tick labels, other background colours and
// bounds, and the curves as the runs drew them.
TEST(GraphiqueReference, EachSceneDrawsTheReferencePixels) {
    const QDir references(QStringLiteral(ORVANE_REFERENCES_GRAPHIQUE));
    const QDir sortie(qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath()) +
                      QStringLiteral("/references-graphique"));
    QDir().mkpath(sortie.path());
    for (const test::SceneGraphique& scene : test::scenesgraphique()) {
        SCOPED_TRACE(scene.nom);
        const QString nom = QString::fromLatin1(scene.nom) + QStringLiteral(".png");
        const QImage rendu = test::rendscene(scene);
        ASSERT_FALSE(rendu.isNull()) << "the window did not start at scale 1";
        rendu.save(sortie.filePath(nom));
        const QImage attendu =
            QImage(references.filePath(nom)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(attendu.isNull()) << "no reference " << qPrintable(references.filePath(nom));
        ASSERT_EQ(rendu.size(), attendu.size());

        // The differing pixels in red over a faded copy of the reference, to be looked at.
        QImage ecarts = attendu.convertToFormat(QImage::Format_Grayscale8)
                            .convertToFormat(QImage::Format_RGB32);
        int differents = 0;
        QPoint premier;
        for (int y = 0; y < rendu.height(); ++y)
            for (int x = 0; x < rendu.width(); ++x)
                if (rendu.pixel(x, y) != attendu.pixel(x, y)) {
                    if (differents++ == 0)
                        premier = {x, y};
                    ecarts.setPixel(x, y, qRgb(255, 0, 0));
                }
        EXPECT_EQ(differents, 0) << "first at " << premier.x() << "," << premier.y() << ": "
                                 << std::hex << rendu.pixel(premier) << " instead of "
                                 << attendu.pixel(premier) << std::dec;
        if (differents != 0)
            ecarts.save(
                sortie.filePath(QString::fromLatin1(scene.nom) + QStringLiteral("-ecarts.png")));
    }
}

} // namespace
} // namespace orvane
