// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tablesph.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvane {
namespace {

// Fixture that builds fresh pH tables before each test.
class TablesPhTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Table 1 is first filled with 9, so any cell the initialisation leaves unwritten would
        // show up.
        tables[1].fill(9.0f); // initialisation must clear what was there before
        initialisetablesph(tables);
    }
    // Value-initialised, so the other two tables start at zero.
    TablesPh tables{};
};

// The index is pH × 10, so index 70 is pH 7.0. The checks sit at the ends of each span: table 0
// holds values from 6 to 129, table 1 from 11 to 39, table 2 from 56 to 124, and every table is
// zero outside its span.
TEST_F(TablesPhTest, ListedValuesAndZeroOutsideTheirSpans) {
    struct Cas {
        int table;
        int index;
        float attendu;
    };
    const Cas cas[] = {
        {0, 5, 0.0f},    {0, 6, 0.04f},    {0, 68, 0.9968f}, {0, 69, 0.9998f},   {0, 70, 1.0f},
        {0, 71, 0.996f}, {0, 129, 0.018f}, {0, 130, 0.0f},   {1, 10, 0.0f},      {1, 11, 0.02f},
        {1, 25, 1.0f},   {1, 39, 0.01f},   {1, 40, 0.0f},    {2, 55, 0.0f},      {2, 56, 0.01f},
        {2, 82, 1.02f},  {2, 85, 1.05f},   {2, 89, 1.02f},   {2, 119, 0.02536f}, {2, 124, 0.003f},
        {2, 125, 0.0f},  {2, 140, 0.0f},   {1, 0, 0.0f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " index " << c.index);
        EXPECT_EQ(activiteph(tables, c.table, c.index), c.attendu);
    }
}

// Every cell of the three tables, written out from the published lists, index by index. Any
// cell not listed reads 0.
struct PlageListee {
    int table;
    int debut;
    std::vector<float> valeurs;
};

// clang-format off
const PlageListee plageslistees[] = {
    {0,   6, {0.04f, 0.08f, 0.12f, 0.16f, 0.2f, 0.236f, 0.272f, 0.308f, 0.344f, 0.38f}},
    {0,  16, {0.404f, 0.428f, 0.452f, 0.476f, 0.5f, 0.52f, 0.54f, 0.56f, 0.58f, 0.6f}},
    {0,  26, {0.616f, 0.632f, 0.648f, 0.664f, 0.68f, 0.6936f, 0.7072f, 0.7208f, 0.7344f, 0.748f}},
    {0,  36, {0.76f, 0.772f, 0.784f, 0.796f, 0.808f, 0.8192f, 0.8304f, 0.8416f, 0.8528f, 0.864f}},
    {0,  46, {0.872f, 0.88f, 0.888f, 0.896f, 0.904f, 0.912f, 0.92f, 0.928f, 0.936f, 0.944f}},
    {0,  56, {0.9496f, 0.9552f, 0.9608f, 0.9664f, 0.972f, 0.976f, 0.98f, 0.984f, 0.988f, 0.992f}},
    {0,  66, {0.9936f, 0.9952f, 0.9968f, 0.9998f, 1.0f, 0.996f, 0.992f, 0.987f, 0.9808f, 0.976f}},
    {0,  76, {0.9688f, 0.9616f, 0.9544f, 0.9472f, 0.94f, 0.9288f, 0.9176f, 0.9064f, 0.8952f, 0.884f}},
    {0,  86, {0.8712f, 0.8584f, 0.8456f, 0.8328f, 0.82f, 0.8064f, 0.7928f, 0.7792f, 0.7656f, 0.752f}},
    {0,  96, {0.7376f, 0.7232f, 0.7088f, 0.6944f, 0.68f, 0.664f, 0.648f, 0.632f, 0.616f, 0.6f}},
    {0, 106, {0.5808f, 0.5616f, 0.5424f, 0.5232f, 0.504f, 0.4816f, 0.4592f, 0.4368f, 0.4144f, 0.392f}},
    {0, 116, {0.3616f, 0.3312f, 0.3008f, 0.2704f, 0.24f, 0.208f, 0.176f, 0.144f, 0.112f, 0.08f}},
    {0, 126, {0.058f, 0.04f, 0.032f, 0.018f}},
    {1,  11, {0.02f, 0.05f, 0.11f, 0.16f, 0.231f, 0.32f, 0.4462f, 0.5538f, 0.6614f, 0.759f}},
    {1,  21, {0.835f, 0.9f, 0.96f, 0.99f, 1.0f, 0.98f, 0.95f, 0.89f, 0.825f, 0.749f}},
    {1,  31, {0.6514f, 0.543f, 0.436f, 0.31f, 0.221f, 0.15f, 0.1f, 0.04f, 0.01f}},
    {2,  56, {0.01f, 0.02f, 0.03f, 0.04f, 0.055f, 0.07f, 0.085f, 0.1024f, 0.1152f, 0.128f}},
    {2,  66, {0.1534f, 0.1788f, 0.2042f, 0.225f, 0.255f, 0.287f, 0.32f, 0.352f, 0.385f, 0.425f}},
    {2,  76, {0.52f, 0.6462f, 0.7568f, 0.8674f, 0.978f, 1.0f, 1.02f, 1.035f, 1.04f, 1.05f}},
    {2,  86, {1.048f, 1.041f, 1.037f, 1.02f, 1.0f, 0.8936f, 0.7872f, 0.6808f, 0.5744f, 0.468f}},
    {2,  96, {0.425f, 0.4f, 0.366f, 0.332f, 0.298f, 0.2724f, 0.2468f, 0.2212f, 0.1956f, 0.17f}},
    {2, 106, {0.153f, 0.136f, 0.119f, 0.102f, 0.085f, 0.0764f, 0.0678f, 0.0592f, 0.0506f, 0.042f}},
    {2, 116, {0.038f, 0.034f, 0.032f, 0.02536f, 0.02f, 0.015f, 0.01f, 0.006f, 0.003f}},
};
// clang-format on

TEST_F(TablesPhTest, EveryCellOfTheThreeTables) {
    // 141 cells cover indexes 0 to 140, pH 0 to 14. Cells that no run reaches stay 0.
    float attendu[3][141] = {};
    int listees = 0;
    for (const PlageListee& p : plageslistees)
        for (size_t i = 0; i < p.valeurs.size(); ++i, ++listees)
            attendu[p.table][p.debut + int(i)] = p.valeurs[i];
    // Table 0's span 6–129 holds 124 cells, table 1's 11–39 holds 29, and table 2's 56–124 holds
    // 69. A dropped or extra value changes the total.
    ASSERT_EQ(listees, 124 + 29 + 69) << "the lists above were copied incompletely";
    for (int table = 0; table < 3; ++table)
        for (int index = 0; index <= 140; ++index)
            EXPECT_EQ(activiteph(tables, table, index), attendu[table][index])
                << "table " << table << ", index " << index << " (pH " << index / 10.0 << ")";
}

// −1 and 141 are one step outside each end, and activiteph must read 0 there.
TEST_F(TablesPhTest, IndexesBeyondTheTablesReadZero) {
    for (int table = 0; table < 3; ++table) {
        EXPECT_EQ(activiteph(tables, table, -1), 0.0f);
        EXPECT_EQ(activiteph(tables, table, 141), 0.0f);
    }
}

// The peaks are at index 70, 25 and 85, that is pH 7.0, 2.5 and 8.5, read straight from the
// tables.
TEST_F(TablesPhTest, EachTablePeaksWhereItsEnzymesWorkBest) {
    const int sommets[] = {70, 25, 85};
    for (int table = 0; table < 3; ++table) {
        int meilleur = 0;
        // Only a strictly greater value moves the best index, so on a tie the lowest index wins.
        // Each table has a single peak here: 1.0, 1.0 and 1.05.
        for (int i = 0; i <= 140; ++i)
            if (tables[table][i] > tables[table][meilleur])
                meilleur = i;
        EXPECT_EQ(meilleur, sommets[table]) << "table " << table;
    }
}

} // namespace
} // namespace orvane
