// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"
#include "state/mesures.h"

#include <QString>
#include <vector>

namespace orvane {

// The tubes of several substrate sweeps of the store, each at the inhibitor quantity its
// conditions recorded ("Aucune" counts as quantity 0), with what keeps them from one study.
struct SourceInhibition {
    std::vector<PointInhibition> points;
    // Empty when the sweeps share the enzyme, substrate, temperature, pH and enzyme quantity and
    // use one inhibitor (or none); else the French sentence naming the condition that differs.
    QString incoherence;
};

// The inhibitor quantity of slot k: 0 without an inhibitor.
double quantiteinhibiteur(const Mesures& m, int k);

// `experiences`: slots, each taken as tubes every `pas` g/l from `debut`.
SourceInhibition sourceinhibition(const Mesures& m, const std::vector<int>& experiences, int pas,
                                  int debut);

} // namespace orvane
