// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/grille.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Grille, StepTables) {
    struct Cas {
        int mode;
        int d;
        int pas;
    };
    // Each row gives a mode, a span and its step; mode 0 gives 120 above 600, 60 from 240 to 600
    // and 30 below. The last argument, 7, matches no expected step, so these spans do not use it.
    const Cas casx[] = {
        {0, 601, 120},  {0, 600, 60},  {0, 240, 60}, {0, 239, 30}, {0, 0, 30},   {1, 1001, 500},
        {2, 1000, 100}, {3, 501, 100}, {4, 500, 50}, {1, 101, 50}, {2, 100, 10}, {3, 51, 10},
        {4, 50, 5},     {1, 21, 5},    {2, 20, 2},   {3, 0, 2},
    };
    for (const Cas& c : casx)
        EXPECT_EQ(pasxpour(ModeRepresentation(c.mode), c.d, 7), c.pas)
            << "mode " << c.mode << " d " << c.d;

    // Y steps: 20 above 80, 10 from 40 to 80, 5 from 13 to 39, 2 from 6 to 12, and 1 below 6.
    const int casy[][2] = {{81, 20}, {80, 10}, {40, 10}, {39, 5}, {13, 5},
                           {12, 2},  {6, 2},   {5, 1},   {0, 1}};
    for (const auto& c : casy)
        EXPECT_EQ(pasypour(c[0], 7), c[1]) << "d " << c[0];
}

TEST(Grille, NegativeSpanKeepsThePreviousStep) {
    // A negative span returns the step passed in, whatever the mode.
    EXPECT_EQ(pasxpour(ModeRepresentation(0), -1, 60), 60);
    EXPECT_EQ(pasxpour(ModeRepresentation(3), -30, 2), 2);
    EXPECT_EQ(pasypour(-1, 10), 10);
}

} // namespace
} // namespace orvane
