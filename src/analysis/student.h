// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// Student's t quantile that leaves (1 - niveau) / 2 in each tail, on `degres` degrees of
// freedom (fewer than one count as one: a fit with no residual has no interval to speak of).
double quantilestudent(double niveau, double degres);

} // namespace orvane
