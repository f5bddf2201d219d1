// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/denaturation.h"

#include <cmath>

namespace orvane {

void recalculetdenat(Reglages& reglages, float r) {
    const double a = reglages.tdenatvariable ? double(reglages.amplitudetdenat) : 0.0;
    // With a = 4 and r = 0.25, decalage is 2 - 1 = 1, so every base drops one degree; r near 1
    // raises them almost 2.
    const double decalage = a / 2 - a * double(r);
    std::array<int16_t, 8> bases = tdenatbases;
    bases[indextdenatcree] = reglages.tdenatcree;
    for (size_t i = 0; i < bases.size(); ++i)
        reglages.tdenat[i] = int16_t(std::nearbyint(bases[i] - decalage));
}

} // namespace orvane
