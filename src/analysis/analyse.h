// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/ajustement.h"
#include "analysis/lecteur.h"
#include "analysis/linearisations.h"
#include "analysis/pointsvitesse.h"

#include <QString>
#include <QStringList>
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
    // Where the Hill coefficient's 95 % interval lies from 1 (zero without a Hill fit): +1 wholly
    // above, -1 wholly below, 0 around it.
    int cooperativite() const;
};

Analyse analyse(std::vector<PointVitesse> points);

// Why a fit shows no numbers, in the reader's language; empty for a fit that succeeded. `noms`
// are the fit's parameters in order, for a verdict that names one.
QString texteetat(EtatAjustement etat, int pointsminimum, const Determination& d = {},
                  const QStringList& noms = {}, Lecteur l = Lecteur::utilisateur);
QString texteechec(const AjustementMichaelis& a, Lecteur l = Lecteur::utilisateur);
QString texteechec(const AjustementHill& a, Lecteur l = Lecteur::utilisateur);

} // namespace orvane
