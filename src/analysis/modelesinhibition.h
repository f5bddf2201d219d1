// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/moindrescarres.h"

#include <array>
#include <optional>
#include <vector>

namespace orvane {

struct PointInhibition;

// The four classic models of reversible inhibition, fitted to every tube at once:
//   competitive      v = Vm S / (Km (1 + i/Ki) + S)
//   uncompetitive    v = Vm S / (Km + S (1 + i/Ki'))
//   non-competitive  v = Vm S / ((Km + S) (1 + i/Ki))
//   mixed            v = Vm S / (Km (1 + i/Ki) + S (1 + i/Ki'))
enum class ModeleInhibition { competitif, incompetitif, noncompetitif, mixte };
inline constexpr std::array<ModeleInhibition, 4> modelesinhibition{
    ModeleInhibition::competitif, ModeleInhibition::incompetitif, ModeleInhibition::noncompetitif,
    ModeleInhibition::mixte};

// An inhibition constant, fitted as its inverse (the inhibitor's strength, which may be 0 or
// slightly negative where the inhibitor does nothing to that term): Ki's interval is open above
// where the strength's interval reaches 0.
struct ConstanteKi {
    Estimation force; // 1/Ki, per unit of quantity
    Estimation ki;    // valeur 0 where the strength is not positive: no finite Ki
    bool fini = false;
};

struct AjustementGlobal {
    ModeleInhibition modele = ModeleInhibition::competitif;
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Determination determination;
    Estimation Km, Vm;
    std::optional<ConstanteKi> ki, kiprime;
    double sommecarres = 0;
    int points = 0;
    int parametres = 0;
    double aicc = 0;
    // Against the mixed model: the extra-sum-of-squares F and its probability (none for the
    // mixed model itself).
    std::optional<double> f, p;
    // Against the single-curve fits of each quantity (as many Km and Vm as quantities): the
    // probability of so large a lack of fit.
    std::optional<double> plackfit;
    // Residuals within the velocities' rounding: no F is computed, and the model describes the
    // tubes.
    bool exact = false;
};

struct ModelesInhibition {
    std::array<AjustementGlobal, 4> ajustements; // in the order of `modelesinhibition`
    // Every model's lack of fit is significant at `seuilmauvais`: none describes the tubes.
    bool tousmauvais = false;
    const AjustementGlobal& de(ModeleInhibition m) const { return ajustements[size_t(m)]; }
};
inline constexpr double seuilmauvais = 0.01;
// The velocities are stored as floats, to some 6e-8 of their value; the fits' own rounding
// adds to it. Residuals within this fraction of each velocity are rounding, not a lack of fit.
inline constexpr double arrondirelatif = 1e-6;

// The probability of an F at least this large with (d1, d2) degrees of freedom.
double probabilitef(double f, int d1, int d2);

// The extra-sum-of-squares F of a model against a reference that holds it (`ecartdegres` more
// parameters) or against separate fits: each sum of squares per degree of freedom.
struct TestF {
    double f = 0;
    double p = 1;
};
TestF testf(double sommecarres, int ecartdegres, double sommecarresreference, int degresreference);

// `sommecarresniveaux`, `degresniveaux`: the single-curve fits' residuals summed over the
// quantities, for the lack-of-fit test (none without them). `depart`: Km and Vm to start from.
ModelesInhibition ajustemodeles(const std::vector<PointInhibition>& points, double kmdepart,
                                std::optional<double> sommecarresniveaux, int degresniveaux,
                                bool intervalles);

} // namespace orvane
