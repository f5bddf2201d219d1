// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/droiteajustee.h"
#include "analysis/pointsbalayage.h"

#include <vector>

// An enzyme sweep: is the initial velocity proportional to the amount of enzyme? A line through
// the points; proportional when its intercept's interval holds 0 and its residuals show no trend.
namespace orvane {

// The residuals show a trend when the runs test finds so few runs less likely than this.
inline constexpr double seuilsuites = 0.05;

enum class RaisonNonProportionnelle {
    aucune,
    ordonnee, // the intercept's interval leaves out 0
    tendance, // the residuals run in long stretches: the points bend away from the line
    lesdeux,
};

struct AnalyseEnzyme {
    std::vector<PointBalayage> points; // sorted by enzyme amount
    DroiteAjustee droite;
    TestSuites suites;
    RaisonNonProportionnelle raison = RaisonNonProportionnelle::aucune;
    bool proportionnelle() const {
        return droite.valide && raison == RaisonNonProportionnelle::aucune;
    }
};

AnalyseEnzyme analyseenzyme(std::vector<PointBalayage> points);

} // namespace orvane
