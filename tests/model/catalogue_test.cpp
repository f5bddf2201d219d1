// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "model/reglages.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace orvane {
namespace {

// Without the last flag, an enzyme acts only on the listed pairs. With the flag, every pair gives
// 1. An enzyme index of -1 gives 0.
TEST(Catalogue, SpecificityMatrix) {
    const std::set<std::pair<int, int>> actifs{
        {amylase, amidon},       {pepsine, gelatine},    {pepsine, ovalbumine},
        {trypsine, gelatine},    {trypsine, ovalbumine}, {threoninedesaminase, threonine},
        {invertase, saccharose}, {maltase, maltose},     {hexokinase, glucose}};
    // The loops rely on the enzyme constants running consecutively from amylase to hexokinase, and
    // the substrate constants from amidon to threonine.
    for (int enzyme = amylase; enzyme <= hexokinase; ++enzyme)
        for (int substrat = amidon; substrat <= threonine; ++substrat) {
            const int attendu = actifs.count({enzyme, substrat}) ? 1 : 0;
            EXPECT_EQ(specificite(enzyme, substrat, false), attendu) << enzyme << "/" << substrat;
            EXPECT_EQ(specificite(enzyme, substrat, true), 1);
        }
    EXPECT_EQ(specificite(-1, amidon, false), 0);
}

TEST(Catalogue, ListTextsInIndexOrder) {
    EXPECT_STREQ(textesenzymes[threoninedesaminase], "Thréonine désaminase");
    EXPECT_STREQ(textessubstrats[gelatine], "Gélatine");
    EXPECT_STREQ(textessubstrats[threonine], "Thréonine");
    EXPECT_STREQ(textesautresmolecules[glucose6p], "Glucose 6P");
    EXPECT_STREQ(textesinhibiteurscrees[inhibiteurcompetitif], "IC");
}

// attendus is indexed by enzyme. indextdenat maps each enzyme to its entry in tdenatdemarrage, so
// the custom entry can sit between two enzymes, and -1 maps to -1.
TEST(Catalogue, DenaturationEntryOfEachEnzyme) {
    // Hexokinase sits after the custom enzyme's entry.
    const int16_t attendus[] = {72, 70, 79, 65, 71, 68, 67};
    for (int enzyme = amylase; enzyme <= hexokinase; ++enzyme)
        EXPECT_EQ(tdenatdemarrage[indextdenat(enzyme)], attendus[enzyme]) << enzyme;
    EXPECT_EQ(tdenatdemarrage[indextdenatcree], 72);
    EXPECT_EQ(indextdenat(-1), -1);
}

// The settings a program starts with hold the published start-up temperatures: "Maltase" 68
// and "Hexokinase" 67, below their bases 69 and 69; the custom enzyme's entry is 72.
TEST(Catalogue, SettingsStartWithThePublishedDenaturationTemperatures) {
    // Default Reglages hold the eight entries in table order. Slot 6 is the custom enzyme's 72 and
    // slot 7 is hexokinase's 67.
    const Reglages r;
    const std::array<int16_t, 8> attendus{72, 70, 79, 65, 71, 68, 72, 67};
    EXPECT_EQ(r.tdenat, attendus);
    EXPECT_EQ(r.tdenatcree, 72);
}

} // namespace
} // namespace orvane
