// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Eigen/Dense>
#include <vector>

namespace orvane {

// Beyond this many residual degrees of freedom the noise is estimated well enough that a
// parameter's studentized error under uniform errors stays within a fraction of a point of
// coverage of Student's t, and the quantile under uniform errors is not drawn.
inline constexpr int degresmaxuniformes = 5;

// The multiple of each parameter's standard error that its interval at `niveau` needs, from the
// Jacobian at a least-squares minimum (points by parameters, of full rank), in the linear
// approximation: Student's t with the residual degrees of freedom, exact for Gaussian errors; with
// `uniformes`, the larger of it and the quantile for errors drawn uniformly, as the simulator's
// noise is. With few degrees of freedom the studentized error of a parameter that rests on a few
// points has heavier tails under uniform errors than Student's t gives, and the t interval misses
// more often than it says.
std::vector<double> quantilesintervalles(const Eigen::MatrixXd& jacobien, double niveau,
                                         bool uniformes);

} // namespace orvane
