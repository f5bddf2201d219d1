// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/conditions.h"

#include <cstdint>
#include <optional>

namespace orvane {

// moderepresentation: what an experiment is. Sample i stands for time step i, temperature
// i degrees C, pH i/10, enzyme amount i or substrate amount i g/l; on the plot x is i.
enum class ModeRepresentation : uint8_t {
    substrattemps = 0,      // "Substrat = f(t)": the substrate over time
    vitessetemperature = 1, // "Vitesse initiale=f(température)"
    vitesseph = 2,          // "Vitesse initiale=f(pH)"
    vitesseenzyme = 3,      // "Vitesse initiale=f(Enzyme)"
    vitessesubstrat = 4,    // "Vitesse initiale=f(Substrat)"
};
inline constexpr int nbmodes = 5;

// What a mode sets and sweeps.
struct DescriptionMode {
    int16_t xmin, xmax, ymin, ymax; // the plot bounds it starts with
    int16_t dernierindex;           // the last sample a sweep writes (0 in mode 0: no sweep)
    const char* legendex;           // x-axis caption lblaxetemps (UTF-8, context "modes")
    const char* legendey;           // y-axis caption lblordonnees (UTF-8, context "modes")
    std::optional<Curseur> balaye;  // the slider a press sweeps, whose group is disabled
};

const DescriptionMode& description(ModeRepresentation mode);

// The mode of a code as the experiment file holds it, none outside 0 to 4.
std::optional<ModeRepresentation> modedecode(int code);
inline int codemode(ModeRepresentation mode) {
    return int(mode);
}

} // namespace orvane
