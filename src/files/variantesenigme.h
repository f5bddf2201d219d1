// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierenigme.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The ranges a teacher sets for the variants, on the settings dialog's slider steps.
struct PlagesVariantes {
    int kmmin = 5, kmmax = 50;               // whole numbers
    int vmdixiememin = 1, vmdixiememax = 25; // tenths
    int tdenatmin = 64, tdenatmax = 90;      // whole degrees
    int nombre = 3;
    uint32_t graine = 1;
};

inline constexpr int nombremaxvariantes = 99;
inline const QString inhibiteura = QStringLiteral("Inhibiteur A");
inline const QString inhibiteurb = QStringLiteral("Inhibiteur B");

// Whether the ranges lie within the sliders' and are not reversed.
bool plagesvalides(const PlagesVariantes& p);

// The variants of `base`, the same for the same seed: Km, Vm and the denaturation temperature
// drawn in the ranges, the inhibitors listed as "Inhibiteur A" then "Inhibiteur B" with the
// competitive one drawn, and distinct four-character codes.
std::vector<Enigme> variantes(const Enigme& base, const PlagesVariantes& p);

} // namespace orvane
