// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/etatgraphique.h"

#include <array>

namespace orvane {

// Red, blue, green, cyan, orange, magenta, yellow, olive, teal, greyish blue.
inline constexpr std::array<QColor, nbexperiences> couleurscourbes{
    QColor(255, 0, 0),   QColor(0, 0, 255),    QColor(0, 255, 0),   QColor(0, 255, 255),
    QColor(255, 128, 0), QColor(255, 0, 255),  QColor(255, 255, 0), QColor(128, 136, 0),
    QColor(0, 136, 136), QColor(128, 136, 172)};

// couleursdefaut: restores the colours of slots 0 to 6 only, as after reading an experiment
// file.
void couleursdefaut(EtatGraphique& g);
// Restores all ten colours.
void toutescouleursdefaut(EtatGraphique& g);

} // namespace orvane
