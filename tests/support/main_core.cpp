// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/delai.h"

#include <gtest/gtest.h>

// Core tests: no application object; any test that blocks past the watchdog stops the program
// with its name and what it waited for.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    orvane::test::installegardien(orvane::test::dureemaximaletest);
    return RUN_ALL_TESTS();
}
