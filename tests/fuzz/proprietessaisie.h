// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <string>

// The property the typed-table fuzz target checks, shared with the test suite that replays its
// corpus.
namespace orvane::fuzz {

// Any bytes pasted into the analysis window's table, read as its paste reads them, written into
// the cells and read back, fitted, and turned into the four plots' data and every result text, in
// a French and an English locale. Returns "" when all holds, else what went wrong: a cell that
// does not read back to its number, a bound or tick of a plot that is not finite or not in order,
// a point or curve outside its plot, a text longer than its place in the window or showing "nan"
// or "inf", an interval that does not hold its estimate.
std::string verifiesaisie(const QByteArray& octets);

} // namespace orvane::fuzz
