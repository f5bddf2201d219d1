// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <span>
#include <vector>

// Non-linear least squares for any model: Eigen's Levenberg-Marquardt, standard errors from the
// Jacobian, 95 % intervals by profile likelihood, and the verdict on whether the points determine
// the parameters at all.
namespace orvane {

enum class EtatAjustement {
    reussi,
    troppeudepoints, // fewer points than the fit needs to leave a residual
    vitessesnulles,  // no positive velocity at all: nothing to fit
    nonconvergence,  // no minimum found
    nondetermine,    // a minimum the points do not determine (see `Determination`)
};

// Where a parameter is searched. A fit that ends on a bound, or beyond it, does not determine the
// parameter: the points only say that it lies towards that side.
struct BornesParametre {
    double min = 0;
    double max = 0;
    // A strictly positive quantity (0 < min): searched over its logarithm, so that no step of the
    // search makes it negative, and judged by its relative standard error.
    bool positif = true;
};

// The residuals (model minus observation) at `points` observations, as a function of the parameter
// vector.
struct ProblemeMoindresCarres {
    int points = 0;
    std::vector<BornesParametre> bornes; // one per parameter
    // Fills residus[i]; false where the model cannot be evaluated at p.
    std::function<bool(std::span<const double> p, std::span<double> residus)> residus;
    // Fills jacobien[i + k * points] = d residus[i] / d p[k]; when empty, central differences.
    std::function<bool(std::span<const double> p, std::span<double> jacobien)> jacobien;
    // The errors may be uniform, as the simulator's noise is, rather than Gaussian: the intervals
    // take the quantile that holds for both (see `quantilesintervalles`).
    bool erreursuniformes = false;
};

// Why the points do not determine the parameters.
enum class Indetermination {
    aucune,
    surborne,     // a parameter ended on a bound of its search
    singuliere,   // the information matrix is singular or nearly so: the parameters' effects merge
    erreurelevee, // a positive parameter's standard error exceeds `limiteerreurrelative` of it
};
struct Determination {
    Indetermination raison = Indetermination::aucune;
    int parametre = -1; // the parameter at fault, for a bound or an error
    int sens = 0;       // for a bound: -1 the lower one, +1 the upper one
    bool determine() const { return raison == Indetermination::aucune; }
};

// A standard error above the value itself: the points do not tell the parameter from zero.
inline constexpr double limiteerreurrelative = 1.0;
// The smallest ratio of the least to the largest singular value of the Jacobian, its columns
// scaled to one, below which the information matrix counts as singular.
inline constexpr double conditionnementminimal = 1e-7;

// The one verdict of every fit: parameters strictly inside their bounds, a conditioning (see
// `conditionnementminimal`) that allows their errors to be computed, and relative errors of the
// positive ones within the limit.
Determination determination(std::span<const double> valeurs, std::span<const double> erreurstypes,
                            std::span<const BornesParametre> bornes, double conditionnement);

// A fitted parameter with its standard error and its 95 % confidence interval. A side of the
// interval that the profile does not close within the search bounds is open: the data set no
// limit there, and `bas` or `haut` holds the bound of the search.
struct Estimation {
    double valeur = 0;
    double erreurtype = 0;
    double bas = 0;
    double haut = 0;
    bool basouvert = false;
    bool hautouvert = false;
    // The multiple of the standard error the interval is drawn at: its ends lie where the least
    // sum of squares reaches S (1 + quantile^2 / (n - p)).
    double quantile = 0;
};

// An estimate with the interval of t standard errors on each side.
Estimation estimation(double valeur, double erreur, double t);

struct ResultatMoindresCarres {
    EtatAjustement etat = EtatAjustement::nonconvergence;
    Determination determination;
    std::vector<Estimation> estimations; // only for a fit that succeeded
    // The parameters' covariances from the Jacobian, by rows (parameters x parameters): their
    // errors move together where the model trades one for another. Only for a fit that
    // succeeded.
    std::vector<double> covariances;
    double sommecarres = 0;   // of the residuals at the minimum
    int degres = 0;           // of freedom: points minus parameters
    double ecarttype() const; // residual standard deviation
};

// Fits from `depart` (inside the bounds), then judges the minimum with `determination`; for a
// determined one, profiles each parameter: its interval holds the values at which the least sum
// of squares over the other parameters stays below S (1 + t^2 / (n - p)), with Student's t at
// n - p degrees of freedom (the F test of one parameter), or the larger quantile that uniform
// errors need (see `ProblemeMoindresCarres::erreursuniformes`). Such intervals are asymmetric where
// the model is curved and never leave the parameter's domain. Without `profils`, the intervals are
// the standard errors' (t times the error either side, in the search's coordinate), which cost
// no further fit.
ResultatMoindresCarres ajustemoindrescarres(const ProblemeMoindresCarres& probleme,
                                            std::span<const double> depart, bool profils = true);

} // namespace orvane
