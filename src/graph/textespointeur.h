// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/modes.h"

#include <QString>
#include <optional>

namespace orvane {

// Titles of the pointer read-outs and of both axes for a representation mode.
struct TitresPointeur {
    QString x;         // first read-out
    QString y;         // second read-out
    QString ordonnees; // y-axis title
    QString abscisses; // x-axis title
};
// None for a code that is no mode.
std::optional<TitresPointeur> titrespointeur(ModeRepresentation mode);

// Hover read-outs at plot point (x, y).
QString textexpointeur(ModeRepresentation mode, double x);
QString texteypointeur(double y);

// Slope and intercept of the line from (x0, y0) to (x1, y1), per pH unit in mode 2; none for
// a vertical line.
struct DroitePointeur {
    double pente;
    double ordonnee;
};
std::optional<DroitePointeur> droitepointeur(ModeRepresentation mode, double x0, double y0,
                                             double x1, double y1);

} // namespace orvane
