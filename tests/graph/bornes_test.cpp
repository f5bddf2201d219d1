// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/bornes.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

using Action = bool (*)(Mesures&);

// Plain ints for readable tables; place narrows them to the stored 16-bit fields.
struct Bornes {
    int xmin, xmax, ymin, ymax;
};

class BornesTest : public ::testing::Test {
  protected:
    // Sets the mode and all four bounds before each action, so no case depends on the one before
    // it.
    void place(int mode, Bornes b) {
        m->moderepresentation = ModeRepresentation(mode);
        m->xmin = int16_t(b.xmin);
        m->xmax = int16_t(b.xmax);
        m->ymin = int16_t(b.ymin);
        m->ymax = int16_t(b.ymax);
    }
    // The fixture is built anew for each TEST_F, so each test starts from a default Mesures.
    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
};

TEST_F(BornesTest, EachButtonByModeWithItsCondition) {
    struct Cas {
        const char* nom;
        Action action;
        int mode;
        Bornes avant;
        Bornes apres;
    };
    // Each row gives a button action, the mode, the bounds before it and the bounds expected
    // after. The steps shown differ by mode: mode 0 moves xmin by 30 (30 to 0), mode 4 moves it by
    // 5 (10 to 5). A press that would leave an axis too narrow leaves the bounds unchanged.
    const Cas cas[] = {
        {"xmin- mode 0", diminuexmin, 0, {30, 360, 0, 50}, {0, 360, 0, 50}},
        {"xmin- mode 0 below 30", diminuexmin, 0, {29, 360, 0, 50}, {29, 360, 0, 50}},
        {"xmin- mode 1", diminuexmin, 1, {5, 90, 0, 4}, {4, 90, 0, 4}},
        {"xmin- mode 1 at 0", diminuexmin, 1, {0, 90, 0, 4}, {0, 90, 0, 4}},
        {"xmin- mode 2", diminuexmin, 2, {5, 140, 0, 4}, {0, 140, 0, 4}},
        {"xmin- mode 3", diminuexmin, 3, {1, 10, 0, 5}, {0, 10, 0, 5}},
        {"xmin- mode 4 at 10", diminuexmin, 4, {10, 600, 0, 4}, {5, 600, 0, 4}},
        {"xmin- mode 4 at 5", diminuexmin, 4, {5, 600, 0, 4}, {5, 600, 0, 4}},
        {"xmin+ mode 0", augmentexmin, 0, {0, 360, 0, 50}, {30, 360, 0, 50}},
        {"xmin+ mode 0 too near", augmentexmin, 0, {240, 360, 0, 50}, {240, 360, 0, 50}},
        {"xmin+ mode 1", augmentexmin, 1, {84, 90, 0, 4}, {85, 90, 0, 4}},
        {"xmin+ mode 1 too near", augmentexmin, 1, {85, 90, 0, 4}, {85, 90, 0, 4}},
        {"xmin+ mode 2", augmentexmin, 2, {115, 140, 0, 4}, {120, 140, 0, 4}},
        {"xmin+ mode 2 too near", augmentexmin, 2, {120, 140, 0, 4}, {120, 140, 0, 4}},
        {"xmin+ mode 3", augmentexmin, 3, {4, 10, 0, 5}, {5, 10, 0, 5}},
        {"xmin+ mode 4", augmentexmin, 4, {585, 600, 0, 4}, {590, 600, 0, 4}},
        {"xmin+ mode 4 too near", augmentexmin, 4, {590, 600, 0, 4}, {590, 600, 0, 4}},
        {"xmax- mode 0", diminuexmax, 0, {0, 180, 0, 50}, {0, 150, 0, 50}},
        {"xmax- mode 0 too near", diminuexmax, 0, {0, 179, 0, 50}, {0, 179, 0, 50}},
        {"xmax- mode 1", diminuexmax, 1, {0, 6, 0, 4}, {0, 5, 0, 4}},
        {"xmax- mode 1 too near", diminuexmax, 1, {0, 5, 0, 4}, {0, 5, 0, 4}},
        {"xmax- mode 2", diminuexmax, 2, {0, 20, 0, 4}, {0, 15, 0, 4}},
        {"xmax- mode 2 too near", diminuexmax, 2, {0, 19, 0, 4}, {0, 19, 0, 4}},
        {"xmax- mode 3", diminuexmax, 3, {0, 6, 0, 5}, {0, 5, 0, 5}},
        {"xmax- mode 4", diminuexmax, 4, {0, 11, 0, 4}, {0, 6, 0, 4}},
        {"xmax- mode 4 too near", diminuexmax, 4, {0, 10, 0, 4}, {0, 10, 0, 4}},
        {"xmax+ mode 0 at 330", augmentexmax, 0, {0, 330, 0, 50}, {0, 360, 0, 50}},
        {"xmax+ mode 0 at 360", augmentexmax, 0, {0, 360, 0, 50}, {0, 360, 0, 50}},
        {"xmax+ mode 1", augmentexmax, 1, {5, 85, 0, 4}, {5, 90, 0, 4}},
        {"xmax+ mode 1 at 86", augmentexmax, 1, {5, 86, 0, 4}, {5, 86, 0, 4}},
        {"xmax+ mode 2", augmentexmax, 2, {0, 135, 0, 4}, {0, 140, 0, 4}},
        {"xmax+ mode 3", augmentexmax, 3, {0, 9, 0, 5}, {0, 10, 0, 5}},
        {"xmax+ mode 3 at 10", augmentexmax, 3, {0, 10, 0, 5}, {0, 10, 0, 5}},
        {"xmax+ mode 4", augmentexmax, 4, {0, 595, 0, 4}, {0, 600, 0, 4}},
        {"xmax+ mode 4 at 596", augmentexmax, 4, {0, 596, 0, 4}, {0, 596, 0, 4}},
        {"unknown mode", augmentexmax, 7, {0, 10, 0, 5}, {0, 10, 0, 5}},
        {"ymin-", diminueymin, 0, {0, 360, 1, 50}, {0, 360, 0, 50}},
        {"ymin- at 0", diminueymin, 0, {0, 360, 0, 50}, {0, 360, 0, 50}},
        {"ymin+", augmenteymin, 3, {0, 10, 0, 3}, {0, 10, 1, 3}},
        {"ymin+ range of 2", augmenteymin, 0, {0, 360, 0, 2}, {0, 360, 0, 2}},
        {"ymax-", diminueymax, 0, {0, 360, 0, 3}, {0, 360, 0, 2}},
        {"ymax- range of 2", diminueymax, 0, {0, 360, 0, 2}, {0, 360, 0, 2}},
        {"ymax+", augmenteymax, 1, {0, 90, 0, 99}, {0, 90, 0, 100}},
        {"ymax+ at 100", augmenteymax, 1, {0, 90, 0, 100}, {0, 90, 0, 100}},
    };
    for (const Cas& c : cas) {
        // Names the failing row in gtest output, since all rows share one test.
        SCOPED_TRACE(c.nom);
        place(c.mode, c.avant);
        const bool redessin = c.action(*m);
        EXPECT_EQ(m->xmin, c.apres.xmin);
        EXPECT_EQ(m->xmax, c.apres.xmax);
        EXPECT_EQ(m->ymin, c.apres.ymin);
        EXPECT_EQ(m->ymax, c.apres.ymax);
        // A row counts as changed when any of the four bounds differs between before and after.
        const bool change = c.avant.xmin != c.apres.xmin || c.avant.xmax != c.apres.xmax ||
                            c.avant.ymin != c.apres.ymin || c.avant.ymax != c.apres.ymax;
        // The action must report a redraw exactly when the bounds changed. The exception is
        // augmenteymax, which the "ymax+ at 100" row expects to report one even when nothing
        // moves.
        EXPECT_EQ(redessin, change || c.action == augmenteymax);
    }
}

TEST_F(BornesTest, UpperXBoundNeverRisesAboveTheModeDefault) {
    // The five rows hold each mode's starting bounds, indexed by mode 0 to 4.
    const Bornes defauts[] = {
        {0, 360, 0, 50}, {5, 90, 0, 4}, {0, 140, 0, 4}, {0, 10, 0, 5}, {0, 600, 0, 4}};
    for (int mode = 0; mode < 5; ++mode) {
        SCOPED_TRACE(mode);
        place(mode, defauts[mode]);
        // Lower the bound as far as it goes, then raise it as far as it goes.
        for (int i = 0; i < 200; ++i)
            diminuexmax(*m);
        for (int i = 0; i < 200; ++i)
            augmentexmax(*m);
        EXPECT_LE(m->xmax, defauts[mode].xmax);
        // Raising can stop short of the default when the next step would overshoot, as in "xmax+
        // mode 1 at 86", so up to 5 below the default is accepted.
        EXPECT_GE(m->xmax, defauts[mode].xmax - 5);
    }
}

} // namespace
} // namespace orvane
