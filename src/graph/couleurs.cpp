#include "graph/couleurs.h"

#include <algorithm>

namespace orvane {

void couleursdefaut(Mesures& m) {
    std::copy_n(couleurscourbes.begin(), 7, m.couleurcourbe.begin());
}

void toutescouleursdefaut(Mesures& m) {
    m.couleurcourbe = couleurscourbes;
}

} // namespace orvane
