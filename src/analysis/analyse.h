#pragma once

#include "analysis/ajustement.h"
#include "analysis/linearisations.h"
#include "analysis/pointsvitesse.h"

#include <QString>
#include <array>
#include <vector>

namespace orvane {

inline constexpr std::array<Linearisation, 3> linearisations{
    Linearisation::lineweaverburk, Linearisation::eadiehofstee, Linearisation::haneswoolf};

// Everything the analysis window shows of a set of points.
struct Analyse {
    std::vector<PointVitesse> points; // as given
    PointsRetenus retenus;
    AjustementMichaelis michaelis;
    std::array<EstimationLineaire, 3> lineaires; // in the order of `linearisations`
    AjustementHill hill;

    // The Hill coefficient's 95 % interval lies above 1: the points draw a sigmoid.
    bool sigmoide() const;
};

Analyse analyse(std::vector<PointVitesse> points);

// Why a fit shows no numbers, in French; empty for a fit that succeeded.
QString texteetat(EtatAjustement etat, int pointsminimum);

} // namespace orvane
