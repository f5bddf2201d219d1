// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/pic.h"
#include "analysis/pointsbalayage.h"

#include <optional>
#include <vector>

// A pH sweep: the optimum from the peak fitted around the maximum, and the range of pH where the
// activity stays above half its maximum, read off the fitted curve.
namespace orvane {

// The peak is fitted down to 30 % of the largest velocity, so that the curve holds its own
// half-maximum on both sides. A level top of at least half a pH unit is a plateau.
inline constexpr double fractionpicph = 0.3;
inline constexpr double plateauminimalph = 0.5;

struct PlagePh {
    double min = 0;
    double max = 0;
};

struct AnalysePh {
    std::vector<PointBalayage> points; // sorted by pH
    AjustementPic pic;
    std::optional<PlagePh> demiactivite; // where the fitted curve stays above half its top
};

AnalysePh analyseph(std::vector<PointBalayage> points);

} // namespace orvane
