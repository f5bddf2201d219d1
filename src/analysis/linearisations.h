// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/pointsvitesse.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace orvane {

// The three classic straight-line forms of the Michaelis-Menten equation.
enum class Linearisation {
    lineweaverburk, // 1/v = (Km/Vm) (1/S) + 1/Vm
    eadiehofstee,   // v = -Km (v/S) + Vm
    haneswoolf,     // S/v = (1/Vm) S + Km/Vm
};

struct Droite {
    double pente = 0;
    double ordonnee = 0;
    double en(double x) const { return pente * x + ordonnee; }
};

// The least-squares line y = a x + b; none without two distinct x.
std::optional<Droite> regression(const std::vector<QPointF>& points);

// A point of the kinetics in a linearisation's coordinates.
QPointF transforme(Linearisation l, const PointVitesse& p);

struct EstimationLineaire {
    std::optional<Droite> droite;
    // Whether the line gives a positive Vm and a Km within the fits' search range (a
    // millionth of the smallest substrate to a thousand times the largest); a noisy line can cut
    // an axis on the wrong side, and a flat one at a Km of rounding errors, which then mean
    // nothing.
    bool estimationvalide = false;
    double Km = 0;
    double Vm = 0;
};

// The line through the points in the linearisation's coordinates and the Km and Vm it gives.
EstimationLineaire estimelineaire(Linearisation l, const std::vector<PointVitesse>& points);

} // namespace orvane
