// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graphiquesanalyse.h"
#include "support/balayage.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// Reddish: the fitted hyperbola and the lines; greenish: the Hill curve.
bool estrouge(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}
bool estvert(QRgb p) {
    return qGreen(p) > 90 && qRed(p) < 90 && qBlue(p) < 90;
}

template <typename Test> bool auxalentours(const QImage& img, QPointF centre, int rayon, Test t) {
    const QPoint c = centre.toPoint();
    for (int dy = -rayon; dy <= rayon; ++dy)
        for (int dx = -rayon; dx <= rayon; ++dx)
            if (img.rect().contains(c.x() + dx, c.y() + dy) && t(img.pixel(c.x() + dx, c.y() + dy)))
                return true;
    return false;
}

// The Michaelis-Menten plot of an allosteric sweep, drawn as the window draws it: the
// hyperbola and the Hill curve pass where their equations with the fitted constants, written
// out here, put them.
TEST(GraphiquesAnalyse, FittedCurvesPassThroughTheirEquationsPoints) {
    auto p = std::make_unique<Programme>();
    const int k =
        test::balayagesubstrat(*p, {threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0});
    const Analyse a = analyse(pointsexperience(p->mesures, k, 25, 25));
    ASSERT_TRUE(a.sigmoide());
    const auto traces = donneestraces(a, QLocale::c());
    const QSize taille(1200, 900);
    QImage image(taille, QImage::Format_RGB32);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        dessinetraces(peintre, taille, traces, QApplication::font(), QLocale::c());
    }
    const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(dossier);
    image.save(dossier + QStringLiteral("/analysis-fitted-curves.png"));

    const DonneesTrace& d = traces[0];
    const PlacesTrace places = placestrace(celluletrace(taille, 0));
    const double Km = a.michaelis.Km.valeur, Vm = a.michaelis.Vm.valeur;
    const double V = a.hill.Vm.valeur, K = a.hill.K05.valeur, n = a.hill.nH.valeur;
    for (double s : {60.0, 150.0, 220.0, 300.0, 450.0, 580.0}) {
        SCOPED_TRACE(s);
        const QPointF hyperbole = positiontrace(places, d, {s, Vm * s / (Km + s)});
        EXPECT_TRUE(auxalentours(image, hyperbole, 2, estrouge))
            << "no fitted hyperbola at " << hyperbole.x() << ", " << hyperbole.y();
        const double v = V * std::pow(s, n) / (std::pow(K, n) + std::pow(s, n));
        const QPointF sigmoide = positiontrace(places, d, {s, v});
        // Dotted: the nearest dot lies within a dot's spacing.
        EXPECT_TRUE(auxalentours(image, sigmoide, 4, estvert))
            << "no Hill curve at " << sigmoide.x() << ", " << sigmoide.y();
    }
}

} // namespace
} // namespace orvane
