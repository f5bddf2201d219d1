#pragma once

#include "analysis/pointsvitesse.h"

#include <vector>

namespace orvane {

enum class EtatAjustement {
    reussi,
    troppeudepoints, // fewer points than the fit needs to leave a residual
    vitessesnulles,  // no positive velocity at all: nothing to fit
    nonconvergence,  // no minimum found, or one the points do not determine
};

// A fitted parameter with its standard error and its 95 % confidence interval.
struct Estimation {
    double valeur = 0;
    double erreurtype = 0;
    double bas = 0;
    double haut = 0;
};

// v = Vm S / (Km + S), by non-linear least squares.
struct AjustementMichaelis {
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Estimation Km, Vm;
    double ecarttype = 0; // residual standard deviation, g/l/s
    int points = 0;
};

// v = Vm S^nH / (K0.5^nH + S^nH), the sigmoid curve of a cooperative enzyme.
struct AjustementHill {
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Estimation Vm, K05, nH;
    double ecarttype = 0;
    int points = 0;
};

inline constexpr int pointsminimumMichaelis = 3;
inline constexpr int pointsminimumHill = 4;

double michaelis(double s, double Km, double Vm);
double hill(double s, double Vm, double K05, double nH);

// The fits take points with a positive substrate and velocity (see `pointsretenus`).
AjustementMichaelis ajustemichaelis(const std::vector<PointVitesse>& points);
AjustementHill ajustehill(const std::vector<PointVitesse>& points);

} // namespace orvane
