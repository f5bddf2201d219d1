// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reglages.h"

namespace orvane {

// Recomputes the eight denaturation temperatures from their bases, the custom enzyme's being
// `tdenatcree`: with the variation on, every entry moves by the same random shift within
// ±amplitudetdenat/2 before rounding (halves to the even neighbour); with it off each entry is
// its base. `r` is one draw in [0, 1).
void recalculetdenat(Reglages& reglages, float r);

} // namespace orvane
