// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/student.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>

namespace orvane {

double quantilestudent(double niveau, double degres) {
    // The quantile is two-sided: `niveau` 0.95 asks for the 0.975 quantile.
    return boost::math::quantile(
        boost::math::students_t_distribution<double>(std::max(degres, 1.0)), (1 + niveau) / 2);
}

} // namespace orvane
