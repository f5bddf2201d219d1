// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QLocale>
#include <QString>
#include <array>

namespace orvane {

inline constexpr int colonnestableau = 8;
inline constexpr int rangeestableau = 362; // the heading row and 361 data rows
using LigneTableau = std::array<QString, colonnestableau>;

// Column headings of the data table for a representation mode, trailing blanks included.
LigneTableau entetestableau(ModeRepresentation mode);
// Column widths in twips: the layout's 600, 600, 900, 1500, 1500, 1500, 1100, 900, with five
// columns grown by the least that holds their heading, and a label of 13 characters with its
// quantity, in the application font.
inline constexpr std::array<int, colonnestableau> largeurscolonnes{630,  600,  945,  1530,
                                                                   1545, 1545, 1100, 900};
// Samples per row: every fifth substrate quantity in the substrate sweep, else each sample.
int pastableau(ModeRepresentation mode);

// The cells of the row showing sample i of slot k.
LigneTableau lignetableau(const Mesures& m, int i, int k, const QLocale& locale);

} // namespace orvane
