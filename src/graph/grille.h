// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfacedessin.h"
#include "state/modes.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Grid steps for a visible span d; a negative span keeps the previous step.
int16_t pasxpour(ModeRepresentation mode, int d, int16_t precedent);
int16_t pasypour(int d, int16_t precedent);

// Items printed under an x tick: minutes ' seconds in mode 0, the pH in mode 2, else x.
std::vector<ElementImpression> etiquettex(ModeRepresentation mode, int x);

} // namespace orvane
