// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/droiteajustee.h"
#include "analysis/pointsbalayage.h"

#include <vector>

// An enzyme sweep: is the initial velocity proportional to the amount of enzyme? A line through
// the points; proportional when its intercept's interval holds 0 and its residuals show no trend.
namespace orvane {

// The verdict makes two tests, each at 2.5 %, so that a proportional velocity is called so at
// least 95 % of the time (Bonferroni): two tests at 5 % would miss it nearly 7 % of the time.
// The intercept is judged by its 97.5 % interval; the residuals show a trend when the runs test
// finds so few runs less likely than 2.5 %.
inline constexpr double seuilsuites = 0.025;
inline constexpr double niveauordonnee = 0.975;

enum class RaisonNonProportionnelle {
    aucune,
    ordonnee, // the intercept's interval leaves out 0
    tendance, // the residuals run in long stretches: the points bend away from the line
    lesdeux,
};

struct AnalyseEnzyme {
    std::vector<PointBalayage> points; // sorted by enzyme amount
    DroiteAjustee droite;
    Estimation ordonneeverdict; // the intercept with its `niveauordonnee` interval
    TestSuites suites;
    RaisonNonProportionnelle raison = RaisonNonProportionnelle::aucune;
    bool proportionnelle() const {
        return droite.valide && raison == RaisonNonProportionnelle::aucune;
    }
};

AnalyseEnzyme analyseenzyme(std::vector<PointBalayage> points);

} // namespace orvane
