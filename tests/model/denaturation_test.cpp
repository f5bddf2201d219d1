// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/denaturation.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr std::array<int16_t, 8> bases{72, 70, 79, 65, 71, 69, 80, 69}; // custom base 80

Reglages avecvariation(float amplitude) {
    Reglages r;
    r.tdenatcree = 80;
    r.tdenatvariable = true;
    r.amplitudetdenat = amplitude;
    return r;
}

TEST(RecalculeTdenat, WithoutVariationEveryEntryIsItsBase) {
    Reglages r;
    r.tdenatcree = 80;
    r.amplitudetdenat = 8; // ignored while the variation is off
    recalculetdenat(r, 0.0f);
    EXPECT_EQ(r.tdenat, bases);
}

// One draw shifts every entry alike; halves go to the even neighbour.
TEST(RecalculeTdenat, OneSharedShiftRoundedHalfToEven) {
    struct Cas {
        float amplitude, r;
        std::array<int16_t, 8> attendu;
    };
    const Cas cas[] = {
        {8, 0.0f, {68, 66, 75, 61, 67, 65, 76, 65}},  // down by 4
        {8, 0.5f, bases},                             // no shift
        {1, 0.0f, {72, 70, 78, 64, 70, 68, 80, 68}},  // down by a half: 71.5 gives 72, 78.5 78
        {2, 0.75f, {72, 70, 80, 66, 72, 70, 80, 70}}, // up by a half: 72.5 gives 72, 79.5 80
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "amplitude " << c.amplitude << ", r " << c.r);
        Reglages r = avecvariation(c.amplitude);
        recalculetdenat(r, c.r);
        EXPECT_EQ(r.tdenat, c.attendu);
    }
}

TEST(RecalculeTdenat, AmplitudeEightStaysWithinFourOfEachBase) {
    for (int i = 0; i < 1000; ++i) {
        Reglages r = avecvariation(8);
        recalculetdenat(r, float(i) / 1000.0f);
        int plusbas = 99, plushaut = -99;
        for (size_t k = 0; k < 8; ++k) {
            const int ecart = r.tdenat[k] - bases[k];
            ASSERT_GE(ecart, -4);
            ASSERT_LE(ecart, 4);
            plusbas = std::min(plusbas, ecart);
            plushaut = std::max(plushaut, ecart);
        }
        ASSERT_LE(plushaut - plusbas, 1) << "the entries moved apart, draw " << i;
    }
}

} // namespace
} // namespace orvane
