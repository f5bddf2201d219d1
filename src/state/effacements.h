// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

namespace orvane {

// Empties the store: no experiment, every slot's last sample 0; the curve flags are reset to
// shown only when asked. Samples and labels stay in the arrays.
void videstore(Mesures& m, bool reaffichecourbes);

// Removes the last experiment; false when there is none. Its samples, labels, flag and colour
// stay in the arrays.
bool retiredernier(Mesures& m);

} // namespace orvane
