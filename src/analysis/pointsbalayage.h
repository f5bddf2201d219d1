// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <vector>

namespace orvane {

// One initial velocity (g/l/s) measured at one value of the swept factor: a temperature in
// degrees C, a pH or an enzyme amount.
struct PointBalayage {
    double x = 0;
    double v = 0;
    bool operator==(const PointBalayage&) const = default;
};

// Slots of the store holding a shown curve of the sweep `mode` (temperature, pH or enzyme),
// oldest first; none when another mode is in force.
std::vector<int> experiencesbalayage(const Mesures& m, ModeRepresentation mode);

// The factor's value that sample i of a sweep stands for: i degrees, pH i / 10, enzyme i.
double valeurbalayee(ModeRepresentation mode, int i);

// Samples of slot k swept in `mode`, every `pas`-th from `debut`, as (factor, velocity) points.
std::vector<PointBalayage> pointsbalayage(const Mesures& m, ModeRepresentation mode, int k,
                                          int pas = 1, int debut = 0);

// The points ordered by the factor, for the fits that walk along the curve.
std::vector<PointBalayage> triesselonx(std::vector<PointBalayage> points);

} // namespace orvane
