// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QColor>
#include <array>
#include <cstdint>

namespace orvane {

// State of the measuring pointer on the plot.
struct EtatPointeur {
    bool sourisdn = false;                      // a button pressed on the plot is held
    float leXpointe = 0, leYpointe = 0;         // where the press was, in the plot's units
    float gardememoireX = 0, gardememoireY = 0; // the rubber band's other end
    int16_t reservewidth = 2;                   // the plot's pen width, kept during the band
    int16_t reservestyle = 0;                   // the plot's pen style, kept during the band
};

// What the graph keeps beside the store: each slot's curve colour and the pointer.
struct EtatGraphique {
    std::array<QColor, nbexperiences> couleurcourbe; // couleurcourbe: each slot's curve colour
    EtatPointeur pointeur;
};

} // namespace orvane
