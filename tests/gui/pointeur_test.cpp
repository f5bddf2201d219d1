#include "support/fenetretest.h"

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
    EXPECT_EQ(p->pointeur.sourisdn, 0);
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

} // namespace
} // namespace orvane
