// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/moindrescarres.h"
#include "analysis/pointsvitesse.h"

#include <vector>

namespace orvane {

// v = Vm S / (Km + S), by non-linear least squares.
struct AjustementMichaelis {
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Determination determination; // why the points do not determine Km and Vm
    // A refused fit of velocities that fall as the substrate rises: no hyperbola follows them.
    bool decroissant = false;
    Estimation Km, Vm;
    double covariance = 0; // of Km and Vm, whose errors move together
    double ecarttype = 0;  // residual standard deviation, g/l/s
    int points = 0;
};

// v = Vm S^nH / (K0.5^nH + S^nH), the sigmoid curve of a cooperative enzyme.
struct AjustementHill {
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Determination determination; // over (Vm, K0.5, nH), in this order
    bool decroissant = false;    // as for the Michaelis-Menten fit
    Estimation Vm, K05, nH;
    double ecarttype = 0;
    int points = 0;
};

inline constexpr int pointsminimumMichaelis = 3;
inline constexpr int pointsminimumHill = 4;

// Where the fits search, relative to the points: a half-saturation constant from a millionth of
// the smallest substrate to a thousand times the largest (beyond, the points lie on the flat end
// or the straight start of the curve and cannot place it), a maximum velocity from a millionth to
// a million times the largest velocity, and a Hill coefficient from 0.05 to 20.
inline constexpr double constantemin = 1e-6;
inline constexpr double constantemax = 1e3;
inline constexpr double vitessemin = 1e-6;
inline constexpr double vitessemax = 1e6;
inline constexpr double hillmin = 0.05;
inline constexpr double hillmax = 20;

double michaelis(double s, double Km, double Vm);
double hill(double s, double Vm, double K05, double nH);

// The fits take points with a positive substrate and velocity (see `pointsretenus`). Without
// `profils`, the intervals are the standard errors' (see `ajustemoindrescarres`).
AjustementMichaelis ajustemichaelis(const std::vector<PointVitesse>& points, bool profils = true);
AjustementHill ajustehill(const std::vector<PointVitesse>& points, bool profils = true);

} // namespace orvane
