// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/quantilesintervalles.h"

#include "analysis/student.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace orvane {

namespace {

// Draws of the uniform errors: enough for the quantile's own error to stay near a tenth of a
// point of coverage, from a fixed seed so that the same points always give the same interval.
constexpr int tirages = 40000;
constexpr std::mt19937::result_type graine = 20240611u;

} // namespace

std::vector<double> quantilesintervalles(const Eigen::MatrixXd& jacobien, double niveau,
                                         bool uniformes) {
    using Eigen::Index;
    const Index m = jacobien.rows();
    const Index n = jacobien.cols();
    const Index degres = m - n;
    if (degres < 1)
        return std::vector<double>(size_t(n), 0.0);
    const double t = quantilestudent(niveau, double(degres));
    std::vector<double> q(size_t(n), t);
    if (!uniformes || degres > degresmaxuniformes)
        return q;
    // In the linear approximation the parameters' errors are V S⁻¹ Uᵀ e and the residuals'
    // squares |e|² − |Uᵀ e|²; a parameter's studentized error does not depend on the errors'
    // scale, so the draws are from the unit interval.
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(jacobien,
                                                Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::MatrixXd u = svd.matrixU();
    const Eigen::VectorXd sv = svd.singularValues();
    if (!(sv[n - 1] > 0))
        return q;
    const Eigen::MatrixXd v = svd.matrixV() * sv.cwiseInverse().asDiagonal();
    const Eigen::VectorXd unites = v.rowwise().norm(); // the standard errors over sigma
    std::mt19937 alea(graine);
    std::vector<std::vector<double>> pivots(static_cast<size_t>(n),
                                            std::vector<double>(static_cast<size_t>(tirages)));
    // Allocated once: the loop runs for every small fit, on the page's thread.
    Eigen::VectorXd e(m), c(n), erreurs(n);
    for (int i = 0; i < tirages; ++i) {
        for (Index r = 0; r < m; ++r)
            e[r] = (double(alea()) + 0.5) / 4294967296.0 - 0.5;
        c.noalias() = u.transpose() * e;
        const double s = std::sqrt(std::max(e.squaredNorm() - c.squaredNorm(), 0.0) / degres);
        erreurs.noalias() = v * c;
        for (Index k = 0; k < n; ++k)
            pivots[size_t(k)][size_t(i)] = std::abs(erreurs[k]) / (s * unites[k]);
    }
    const auto rang = size_t(std::ceil(niveau * tirages)) - 1;
    for (Index k = 0; k < n; ++k) {
        std::vector<double>& p = pivots[size_t(k)];
        std::nth_element(p.begin(), p.begin() + std::ptrdiff_t(rang), p.end());
        if (std::isfinite(p[rang]))
            q[size_t(k)] = std::max(t, p[rang]);
    }
    return q;
}

} // namespace orvane
