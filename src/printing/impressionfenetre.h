// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

class QPrinter;
class QWidget;

namespace orvane {

// Printed boxes of a window snapshot, in twips: always 11550 wide, 7620 high for the main
// window and the settings dialog, 8340 for the graph print page.
inline constexpr double largeurimpression = 11550;
inline constexpr double hauteurimpressionfenetre = 7620;
inline constexpr double hauteurimpressionpage = 8340;

// Where a window's picture goes on the page, in twips from the printable area's corner: the
// box centred on the printable area (offsets are negative when the area is smaller), and in
// it the window at the largest size that keeps its proportions, centred.
QRectF placeimpression(QSizeF zoneimprimable, QSizeF fenetre, double hauteur);

// Prints what the window shows, its frame excepted, in grey levels, as one job. The widgets
// are drawn at the printer's resolution, not copied from the screen. Returns whether the job
// was sent.
bool imprimefenetre(QWidget& fenetre, QPrinter& imprimante, double hauteur);

} // namespace orvane
