// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/etatmodele.h"

namespace orvane {

// Substrate left after one more sample interval, from the previous stored value.
double regledepas(double s, const EtatModele& etat);

// Michaelis-Menten initial velocity for an initial substrate amount.
double vitesseinitiale(double s0, const EtatModele& etat);

// Concerted (MWC) initial velocity of the allosteric enzyme for a substrate amount.
double vitesseallosterique(double s, const EtatModele& etat);

// Uniform measurement error: the value moved by A x r - A / 2, r in [0, 1).
double bruit(double valeur, double amplitude, float r);

} // namespace orvane
