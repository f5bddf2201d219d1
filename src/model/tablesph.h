// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace orvane {

// Three pH-activity tables of 141 relative activities, indexed by pH x 10.
using TablePh = std::array<float, 141>;
using TablesPh = std::array<TablePh, 3>;

// Zeroes the three tables, then stores the listed activities (irregular ones included).
void initialisetablesph(TablesPh& tableph);

// Table entry at `index`, or 0 outside 0 to 140.
float activiteph(const TablesPh& tableph, int table, int index);

} // namespace orvane
