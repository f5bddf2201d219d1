// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/catalogue.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvane {

// The simulation settings: the custom enzyme, the measurement noise and the variation of the
// denaturation temperatures.
struct Reglages {
    bool enzymecreee = false;     // the custom enzyme replaces the catalogue
    double kmcree = 10;           // custom enzyme's Km, 5 to 50
    double vmcree = 1;            // custom enzyme's base Vm, 0 to 2.5
    int16_t tdenatcree = 72;      // custom enzyme's denaturation temperature base, degrees C
    double actionph = 0;          // "Action pH", -10 to 10
    double actiontemperature = 0; // "Action température", -10 to 10
    double phoptimal = 7;         // custom enzyme's optimal pH
    bool tressensibleph = false;  // "très sensible " (narrow pH table), else "peu sensible"
    QString nomenzymecreee = QStringLiteral("Enzyme");    // custom enzyme's name
    QString nomsubstratcree = QStringLiteral("Substrat"); // its substrate's name
    QString nominc = QStringLiteral("INC");               // its non-competitive inhibitor's name
    QString nomic = QStringLiteral("IC");                 // its competitive inhibitor's name
    // A mystery's draw, kept out of experiment files: the inhibitor named `nominc`, first in
    // the list, is the competitive one and `nomic` the non-competitive one, so that the list
    // position tells nothing.
    bool inhibiteursinverses = false;
    bool simulealea = false;     // measurement noise is simulated
    float amplitudealea = 0;     // noise amplitude as a fraction (percent / 100)
    bool tdenatvariable = false; // the denaturation temperatures vary randomly
    float amplitudetdenat = 0;   // width of that variation, degrees C
    // The denaturation temperatures in use, one per catalogue enzyme and the custom one.
    std::array<int16_t, 8> tdenat = tdenatdemarrage;
};

} // namespace orvane
