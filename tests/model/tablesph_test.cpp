#include "model/tablesph.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

class TablesPhTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tables[1].fill(9.0f); // initialisation must clear what was there before
        initialisetablesph(tables);
    }
    TablesPh tables{};
};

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

TEST_F(TablesPhTest, IndexesBeyondTheTablesReadZero) {
    for (int table = 0; table < 3; ++table) {
        EXPECT_EQ(activiteph(tables, table, -1), 0.0f);
        EXPECT_EQ(activiteph(tables, table, 141), 0.0f);
    }
}

TEST_F(TablesPhTest, EachTablePeaksWhereItsEnzymesWorkBest) {
    const int sommets[] = {70, 25, 85};
    for (int table = 0; table < 3; ++table) {
        int meilleur = 0;
        for (int i = 0; i <= 140; ++i)
            if (tables[table][i] > tables[table][meilleur])
                meilleur = i;
        EXPECT_EQ(meilleur, sommets[table]) << "table " << table;
    }
}

} // namespace
} // namespace orvane
