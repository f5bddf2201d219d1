// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/couleurs.h"

#include <algorithm>

namespace orvane {

void couleursdefaut(EtatGraphique& g) {
    // Only the first seven entries are copied, so slots 7 to 9 keep their current colours.
    std::copy_n(couleurscourbes.begin(), 7, g.couleurcourbe.begin());
}

void toutescouleursdefaut(EtatGraphique& g) {
    g.couleurcourbe = couleurscourbes;
}

} // namespace orvane
