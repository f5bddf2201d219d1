#pragma once

#include "platform/surfacedessin.h"
#include "state/mesures.h"

#include <array>

namespace orvane {

// Red, blue, green, cyan, orange, magenta, yellow, olive, teal, greyish blue.
inline constexpr std::array<Couleur, nbexperiences> couleurscourbes{
    255, 16711680, 65280, 16776960, 33023, 16711935, 65535, 34944, 8947712, 11307136};

// Restores the colours of slots 0 to 6 only, as after reading an experiment file.
void couleursdefaut(Mesures& m);
// Restores all ten colours.
void toutescouleursdefaut(Mesures& m);

} // namespace orvane
