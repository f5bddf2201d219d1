// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/droiteajustee.h"

#include "analysis/student.h"

#include <boost/math/special_functions/binomial.hpp>
#include <cmath>

namespace orvane {

namespace {

// The confidence level of the slope and intercept intervals.
constexpr double niveau = 0.95;

// Returns zero for any impossible choice. The runs formulas can therefore pass m - 1 = -1, or n -
// 1 below m, without a special case.
double combinaisons(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    return boost::math::binomial_coefficient<double>(unsigned(n), unsigned(k));
}

// The number of arrangements of n1 signs of one kind and n2 of the other in exactly r runs.
double arrangements(int n1, int n2, int r) {
    // An even count alternates, and each sign forms m runs. For example, with n1 = 3, n2 = 2 and r
    // = 4, m = 2, which gives 2·C(2,1)·C(1,1) = 4 arrangements.
    if (r % 2 == 0) {
        const int m = r / 2;
        return 2 * combinaisons(n1 - 1, m - 1) * combinaisons(n2 - 1, m - 1);
    }
    // An odd count starts and ends with the same sign, and that sign forms one run more than the
    // other.
    const int m = (r - 1) / 2;
    return combinaisons(n1 - 1, m) * combinaisons(n2 - 1, m - 1) +
           combinaisons(n1 - 1, m - 1) * combinaisons(n2 - 1, m);
}

} // namespace

DroiteAjustee ajustedroite(const std::vector<QPointF>& points) {
    DroiteAjustee d;
    const size_t n = points.size();
    // Fewer than three points return a line that is invalid and has no residuals.
    if (int(n) < pointsminimumdroite)
        return d;
    double mx = 0, my = 0;
    for (const QPointF& p : points) {
        mx += p.x();
        my += p.y();
    }
    mx /= double(n);
    my /= double(n);
    double sxx = 0, sxy = 0, syy = 0;
    for (const QPointF& p : points) {
        sxx += (p.x() - mx) * (p.x() - mx);
        sxy += (p.x() - mx) * (p.y() - my);
        syy += (p.y() - my) * (p.y() - my);
    }
    // If every x is equal (sxx zero) or a sum is not finite, the line stays invalid. The negated
    // test also rejects NaN.
    if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(syy))
        return d;
    const double pente = sxy / sxx;
    const double ordonnee = my - pente * mx;
    double sce = 0;
    for (const QPointF& p : points) {
        const double r = p.y() - (pente * p.x() + ordonnee);
        d.residus.push_back(r);
        sce += r * r;
    }
    // The degrees of freedom are n - 2, which is at least 1 at this point.
    const int degres = int(n) - 2;
    d.ecarttype = std::sqrt(sce / degres);
    const double t = quantilestudent(niveau, degres);
    const double erreurpente = d.ecarttype / std::sqrt(sxx);
    const double erreurordonnee = d.ecarttype * std::sqrt(1 / double(n) + mx * mx / sxx);
    d.pente = estimation(pente, erreurpente, t);
    d.ordonnee = estimation(ordonnee, erreurordonnee, t);
    // If every y is equal, syy is 0; the line then passes through every point, so R² is set to 1.
    d.r2 = syy > 0 ? 1 - sce / syy : 1;
    d.valide = true;
    return d;
}

TestSuites testsuites(const std::vector<double>& residus) {
    TestSuites t;
    int precedent = 0;
    for (double r : residus) {
        const int signe = r > 0 ? 1 : (r < 0 ? -1 : 0);
        // A zero residual is skipped without ending the run: +, 0, + counts as one run.
        if (signe == 0)
            continue;
        (signe > 0 ? t.positifs : t.negatifs) += 1;
        if (signe != precedent)
            ++t.suites;
        precedent = signe;
    }
    // With a single sign, p stays 1.
    if (t.positifs == 0 || t.negatifs == 0)
        return t;
    const double total = combinaisons(t.positifs + t.negatifs, t.positifs);
    double p = 0;
    // The p value sums the arrangements with 2 up to the observed number of runs, divided by all
    // C(n1+n2, n1) orderings. The result is capped at 1.
    for (int r = 2; r <= t.suites; ++r)
        p += arrangements(t.positifs, t.negatifs, r);
    t.p = std::min(1.0, p / total);
    return t;
}

} // namespace orvane
