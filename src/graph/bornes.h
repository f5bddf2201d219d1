// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

namespace orvane {

// The eight bound buttons. Each returns whether the graph must be redrawn: the bound changed,
// or (for the y maximum's plus button) always.
bool diminuexmin(Mesures& m);
bool augmentexmin(Mesures& m);
bool diminuexmax(Mesures& m);
bool augmentexmax(Mesures& m);
bool diminueymin(Mesures& m);
bool augmenteymin(Mesures& m);
bool diminueymax(Mesures& m);
bool augmenteymax(Mesures& m);

// Raises the y maximum, as far as its plus button could, until the highest value of every
// shown curve lies in the graph: a file opens with its mode's bounds, which a curve may pass.
void montrecourbes(Mesures& m);

} // namespace orvane
