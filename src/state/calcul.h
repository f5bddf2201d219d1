// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/conditions.h"
#include "state/programme.h"

namespace orvane {

inline constexpr int dernierechantillontemps = 360;

// Records the conditions of sample n of slot k; the temperature is the model's `temperature`.
void enregistreconditions(Programme& p, int n, int k, const Curseurs& c);

// Computes sample n of slot numexp of a timed run (no noise on sample 0), stores it with its
// conditions for n > 0, and returns the stored value.
float calculeechantillon(Programme& p, int n, const Curseurs& c);

// Stores sample i of a sweep: the velocity with velocity-wide noise, then the conditions
// (the substrate is i in the substrate sweep). Returns the stored value.
float stockevitesse(Programme& p, int i, double vitesse, const Curseurs& c);

// The instantaneous run: samples 0 to 360 of slot numexp at once, noise on sample 0 too.
void executioninstantanee(Programme& p, const Curseurs& c);

} // namespace orvane
