// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textespointeur.h"
#include "model/formats.h"
#include "support/fenetretest.h"

#include <QGroupBox>

namespace orvane {
namespace {

class PointeurTest : public test::FenetreTest {
  protected:
    ZoneDessin* zone() { return fenetre->cadregraphique()->zone(); }
    // Logical pixel of plot point (x, y) under the current bounds.
    QPoint pixel(double x, double y) { return zone()->surface().verslogique({x, y}).toPoint(); }
    void enfonce(Qt::MouseButton b, double x, double y) {
        QTest::mousePress(zone(), b, {}, pixel(x, y));
    }
    void glisse(Qt::MouseButton b, double x, double y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(pixel(x, y)),
                      zone()->mapToGlobal(QPointF(pixel(x, y))), Qt::NoButton, b, {});
        QCoreApplication::sendEvent(zone(), &e);
    }
    void relache(Qt::MouseButton b, double x, double y) {
        QTest::mouseRelease(zone(), b, {}, pixel(x, y));
    }
    QImage image() { return zone()->surface().image().copy(); }
    // A move over the plot at a widget pixel, Shift held or not.
    void survole(QPointF pixel, bool shift) {
        QMouseEvent e(QEvent::MouseMove, pixel, zone()->mapToGlobal(pixel), Qt::NoButton,
                      Qt::NoButton, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(zone(), &e);
    }
    // The widget pixel of sample i of slot k, at the window's scale.
    QPointF pixelechantillon(int i, int k) {
        const QPointF l =
            zone()->surface().verslogique({double(i), mesures().tabvaleur[size_t(i)][size_t(k)]});
        return l * zone()->echelle();
    }
    // The shown sample drawn nearest to a widget pixel, by brute force: (slot, index).
    std::pair<int, int> plusproche(QPointF pixel) {
        std::pair<int, int> meilleur{-1, -1};
        double distance = 1e300;
        for (int k = 0; k <= mesures().numexp; ++k)
            for (int i = 0; i <= mesures().dernierpoint[size_t(k)]; ++i) {
                const QPointF e = pixelechantillon(i, k) - pixel;
                if (mesures().courbeaffichee[size_t(k)] && QPointF::dotProduct(e, e) < distance) {
                    distance = QPointF::dotProduct(e, e);
                    meilleur = {k, i};
                }
            }
        return meilleur;
    }
    // Snaps at a pixel and checks the read-outs against the nearest stored sample.
    void verifieaccroche(QPointF pixel, int decimales) {
        survole(pixel, true);
        const auto [k, i] = plusproche(pixel);
        EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Exp. %1").arg(k + 1));
        EXPECT_EQ(f().lblptrx->text(), textexpointeur(mesures().moderepresentation, i));
        EXPECT_EQ(f().lblptry->text(),
                  textefixe(mesures().tabvaleur[size_t(i)][size_t(k)], decimales));
        ASSERT_TRUE(zone()->repere());
        EXPECT_LT(QLineF(*zone()->repere() * zone()->echelle(), pixelechantillon(i, k)).length(),
                  1e-6);
    }
};

TEST_F(PointeurTest, HoverShowsTheModeUnits) {
    fenetre->pointeur().deplace(0, 89.6, 12.34);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 1' 30\""));
    EXPECT_EQ(f().lblptry->text(), QStringLiteral("12,3"));
    EXPECT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Temps (s)"));
    m().mnuviph->trigger();
    fenetre->pointeur().deplace(0, 72.4, 1);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral("7,2"));
    EXPECT_EQ(f().titrelabelYpointeur->text(), QStringLiteral("Vit. init. (g/l/s)"));
}

TEST_F(PointeurTest, DragMeasuresSlopeAndInterceptThenALeftReleaseErasesTheLine) {
    const QImage avant = image();
    fenetre->pointeur().enfonce(1, 0, 50);
    fenetre->pointeur().deplace(1, 50, 40);
    fenetre->pointeur().deplace(1, 100, 30);
    EXPECT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Pente "));
    EXPECT_EQ(f().titrelabelYpointeur->text(), QStringLiteral("Ord. origine"));
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral("-0,200"));
    EXPECT_EQ(f().lblptry->text(), QStringLiteral("50,000"));
    EXPECT_NE(image(), avant);
    fenetre->pointeur().relache(1, 100, 30);
    EXPECT_EQ(image(), avant);
    EXPECT_EQ(zone()->surface().largeur(), 2);
    EXPECT_EQ(zone()->surface().modedessin(), ModeDessin::copie);
    // The next hover turns the read-out back to coordinates.
    fenetre->pointeur().deplace(0, 60, 10);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 1' 0\""));
}

TEST_F(PointeurTest, RightReleaseLeavesTheLineUntilTheNextRedraw) {
    const QImage avant = image();
    enfonce(Qt::RightButton, 30, 40);
    glisse(Qt::RightButton, 200, 10);
    relache(Qt::RightButton, 200, 10);
    EXPECT_FALSE(f().lblptrx->text().isEmpty());
    EXPECT_NE(image(), avant);
    fenetre->cadregraphique()->redessine();
    EXPECT_EQ(image(), avant);
}

TEST_F(PointeurTest, VerticalDragShowsEmptyReadOuts) {
    fenetre->pointeur().enfonce(1, 40, 10);
    fenetre->pointeur().deplace(1, 40, 30);
    EXPECT_TRUE(f().lblptrx->text().isEmpty());
    EXPECT_TRUE(f().lblptry->text().isEmpty());
    fenetre->pointeur().relache(1, 40, 30);
}

TEST_F(PointeurTest, PressesAreIgnoredDuringATimedRun) {
    vitesse(m().mnutempsreel);
    demarre();
    enfonce(Qt::LeftButton, 30, 40);
    EXPECT_FALSE(fenetre->cadregraphique()->etat().pointeur.sourisdn);
    glisse(Qt::NoButton, 90, 12);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 1' 30\""));
    demarre();
}

TEST_F(PointeurTest, MovingElsewhereClearsTheReadOuts) {
    fenetre->pointeur().deplace(0, 90, 12);
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(f().frparametres, &e);
    EXPECT_TRUE(f().lblptrx->text().isEmpty());
    EXPECT_TRUE(f().lblptry->text().isEmpty());
    EXPECT_EQ(f().titrelabelXpointeur->text(), QStringLiteral("Temps (s)"));

    QCoreApplication::sendEvent(f().label8, &e);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 2' 0\""));
    QTest::mouseClick(fenetre->cadregraphique()->axey(), Qt::LeftButton);
    EXPECT_TRUE(f().lblptrx->text().isEmpty());
}

// Shift snaps the read-out to the nearest stored sample on the screen and marks it; letting
// Shift go brings back the plain hover read-out and the frame's own caption.
TEST_F(PointeurTest, ShiftSnapsTheReadOutToTheNearestSample) {
    demarre(); // substrate 50
    c().hscsubstrat->setValue(90);
    demarre();
    const QImage sansrepere = zone()->rendu();
    verifieaccroche(pixelechantillon(90, 1) + QPointF(0.3, -0.2), 2);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 1' 30\""));
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Exp. 2"));
    EXPECT_NE(zone()->rendu(), sansrepere);

    // Nearest on the screen: just under curve 1, below curve 2, it is experiment 1.
    verifieaccroche(pixelechantillon(200, 0) + QPointF(0, 4), 2);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Exp. 1"));
    // A hidden curve is not read.
    mesures().courbeaffichee[0] = false;
    fenetre->cadregraphique()->redessine();
    verifieaccroche(pixelechantillon(200, 0) + QPointF(0, 4), 2);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Exp. 2"));

    // Without Shift: the hover read-out as always.
    const QPointF ici = pixelechantillon(200, 0) + QPointF(0, 4);
    survole(ici, false);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Pointeur"));
    EXPECT_FALSE(zone()->repere());
    const QPointF u = zone()->versutilisateur(ici);
    EXPECT_EQ(f().lblptry->text(), textedecimal(arrondidixieme(u.y())));
    // Moving off the plot forgets the snap too.
    survole(pixelechantillon(90, 1), true);
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(f().frparametres, &e);
    EXPECT_EQ(f().frpointeur->title(), QStringLiteral("Pointeur"));
    EXPECT_FALSE(zone()->repere());
}

TEST_F(PointeurTest, SnapReadsAVelocityToTheThousandthAtAnyScale) {
    m().mnuvisubstrat->trigger();
    demarre();
    const QSize taille = fenetre->size();
    fenetre->resize(taille * 1.5);
    QCoreApplication::processEvents();
    ASSERT_GT(zone()->echelle(), 1.2);
    for (int i : {40, 300, 555})
        verifieaccroche(pixelechantillon(i, 0) + QPointF(1, 1), 3);
    survole(pixelechantillon(300, 0), true);
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral("300"));
    // A press starts a slope measure as before, without the mark.
    fenetre->pointeur().enfonce(1, 100, 1);
    EXPECT_FALSE(zone()->repere());
    fenetre->pointeur().relache(1, 100, 1);
}

} // namespace
} // namespace orvane
