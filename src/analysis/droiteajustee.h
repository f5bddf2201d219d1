// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/moindrescarres.h"

#include <QPointF>
#include <vector>

// The least-squares line with the standard errors and 95 % intervals of its slope and intercept.
// For a model linear in its parameters the profile-likelihood interval is exactly the estimate
// plus or minus Student's t times the standard error, so the line is solved directly.
namespace orvane {

struct DroiteAjustee {
    bool valide = false; // at least three points, two distinct x: a residual to judge by
    Estimation pente, ordonnee;
    double r2 = 0;
    double ecarttype = 0;        // residual standard deviation
    std::vector<double> residus; // y minus the line, in the points' order
    double en(double x) const { return pente.valeur * x + ordonnee.valeur; }
};

inline constexpr int pointsminimumdroite = 3;

DroiteAjustee ajustedroite(const std::vector<QPointF>& points);

// The runs test on the signs of residuals taken in the order of x (Wald and Wolfowitz): points
// scattered at random about a right line change side often; points that bend away from it stay
// on one side in long runs. `p` is the exact probability of so few runs among these signs, one
// sided; residuals of exactly zero take no side.
struct TestSuites {
    int suites = 0;
    int positifs = 0;
    int negatifs = 0;
    double p = 1;
};
TestSuites testsuites(const std::vector<double>& residus);

} // namespace orvane
