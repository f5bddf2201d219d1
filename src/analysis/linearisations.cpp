// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linearisations.h"

#include "analysis/ajustement.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

std::optional<Droite> regression(const std::vector<QPointF>& points) {
    const auto n = Eigen::Index(points.size());
    if (n < 2)
        return std::nullopt;
    // Columns x and 1, so the least-squares solution is (pente, ordonnee) in that order.
    Eigen::MatrixXd a(n, 2);
    Eigen::VectorXd y(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        a(i, 0) = points[size_t(i)].x();
        a(i, 1) = 1;
        y[i] = points[size_t(i)].y();
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
    // Rank below two means all x are equal, for example (1, 2) and (1, 3), so no slope can be
    // chosen.
    if (qr.rank() < 2)
        return std::nullopt;
    const Eigen::Vector2d c = qr.solve(y);
    // A solution that overflowed is refused rather than returned.
    if (!c.allFinite())
        return std::nullopt;
    return Droite{c[0], c[1]};
}

QPointF transforme(Linearisation l, const PointVitesse& p) {
    switch (l) {
    case Linearisation::lineweaverburk:
        return {1 / p.s, 1 / p.v};
    case Linearisation::eadiehofstee:
        return {p.v / p.s, p.v};
    case Linearisation::haneswoolf:
        break;
    }
    // Hanes-Woolf reaches here: (S, S/v).
    return {p.s, p.s / p.v};
}

EstimationLineaire estimelineaire(Linearisation l, const std::vector<PointVitesse>& points) {
    EstimationLineaire e;
    std::vector<QPointF> transformes;
    transformes.reserve(points.size());
    for (const PointVitesse& p : points)
        transformes.push_back(transforme(l, p));
    e.droite = regression(transformes);
    if (!e.droite)
        return e;
    const Droite& d = *e.droite;
    switch (l) {
    case Linearisation::lineweaverburk:
        // Intercept 1/Vm and slope Km/Vm: ordonnee 0.5 and pente 2 give Vm 2 and Km 4.
        e.Vm = 1 / d.ordonnee;
        e.Km = d.pente / d.ordonnee;
        break;
    case Linearisation::eadiehofstee:
        e.Vm = d.ordonnee;
        e.Km = -d.pente;
        break;
    case Linearisation::haneswoolf:
        e.Vm = 1 / d.pente;
        e.Km = d.ordonnee / d.pente;
        break;
    }
    // These are only reached with at least two points, so smin becomes finite.
    double smin = std::numeric_limits<double>::infinity(), smax = 0;
    for (const PointVitesse& p : points) {
        smin = std::min(smin, p.s);
        smax = std::max(smax, p.s);
    }
    // A line cutting the wrong side of an axis gives a negative Vm or Km, which fails here.
    e.estimationvalide = std::isfinite(e.Vm) && e.Vm > 0 && e.Km >= constantemin * smin &&
                         e.Km <= constantemax * smax;
    return e;
}

} // namespace orvane
