// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decoupetrait.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

const QRectF zone(0, 0, 200, 300);

struct Cas {
    const char* nom;
    QLineF ligne;
    bool touche; // whether any part crosses the zone
    QPointF fin; // where the part ends
};

// The part kept starts a whole number of periods from the line's start, within one period
// before the zone, and ends where the line leaves it.
TEST(DecoupeTrait, KeepsThePartOverTheZoneWithItsDotsInPlace) {
    const double periode = 3;
    const Cas cas[] = {
        {"inside", {10, 10, 10, 290}, true, {10, 290}},
        {"from far above", {50, -76250.4, 50, 305}, true, {50, 300}},
        {"from far below, upward", {50, 90000, 50, -20}, true, {50, 0}},
        {"slanted across", {-1000, -1000, 1000, 1000}, true, {200, 200}},
        {"beside the zone", {-10, -5000, -10, 5000}, false, {}},
        {"above the zone", {0, -50, 300, -50}, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto partie = decoupetrait(c.ligne, zone, periode);
        ASSERT_EQ(partie.has_value(), c.touche);
        if (!partie)
            continue;
        EXPECT_NEAR(partie->x2(), c.fin.x(), 1e-6);
        EXPECT_NEAR(partie->y2(), c.fin.y(), 1e-6);
        // Same direction, start on the line a whole number of periods along it.
        const double avance = QLineF(c.ligne.p1(), partie->p1()).length();
        EXPECT_NEAR(std::remainder(avance, periode), 0, 1e-6);
        EXPECT_NEAR(QLineF(partie->p1(), partie->p2()).angleTo(c.ligne), 0, 1e-6);
        // The start lies in the zone or less than one period before it.
        const QRectF presque = zone.adjusted(-periode, -periode, periode, periode);
        EXPECT_TRUE(presque.contains(partie->p1())) << partie->x1() << ", " << partie->y1();
    }
}

TEST(DecoupeTrait, APointOrANullPeriodIsKeptWhole) {
    EXPECT_EQ(decoupetrait(QLineF(5, 5, 5, 5), zone, 3), QLineF(5, 5, 5, 5));
    EXPECT_EQ(decoupetrait(QLineF(5, -50, 5, 50), zone, 0), QLineF(5, -50, 5, 50));
}

} // namespace
} // namespace orvane
