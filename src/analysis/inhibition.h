// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/ajustement.h"
#include "analysis/modelesinhibition.h"

#include <optional>
#include <vector>

// The inhibition study: the single-curve fit at each inhibitor quantity, the replots of the
// apparent constants against the quantity, the verdict on which of them changes, and the four
// global models beside it.
namespace orvane {

// One tube: substrate (g/l), inhibitor quantity, velocity (g/l/s).
struct PointInhibition {
    double s = 0;
    double i = 0;
    double v = 0;
    bool operator==(const PointInhibition&) const = default;
};

// A tube the study can place: no inhibitor quantity lies below none (a negative one is a slip in
// typed points).
inline bool quantiteretenue(double i) {
    return i >= 0;
}

// The tubes of one inhibitor quantity and their single-curve fits.
struct NiveauInhibition {
    double quantite = 0;
    PointsRetenus retenus;
    AjustementMichaelis michaelis;
    AjustementHill hill;
    bool sigmoide() const;
};

// How an apparent constant moves with the quantity, as its replot's slope interval tells.
enum class Tendance { hausse, baisse, inchangee, indeterminee };

// An apparent constant against the quantity: the levels whose fit gave it, the weighted line
// through them and its slope's interval at `niveauverdict`.
struct Replot {
    std::vector<double> quantites;
    std::vector<Estimation> valeurs; // with the single-curve fit's 95 % interval
    bool droitevalide = false;       // two quantities or more
    Estimation ordonnee;             // the line at quantity 0
    Estimation pente;
    double covariance = 0; // of the intercept and the slope
    double quantitemax = 0;
    Tendance tendance = Tendance::indeterminee;
    // The change holds at `niveausur` too: enough to name a class in which both constants move.
    bool changementsur = false;
    double en(double i) const { return ordonnee.valeur + pente.valeur * i; }
};

enum class ClasseInhibition { competitive, noncompetitive, incompetitive, mixte, indeterminee };

// Why the study gives no verdict at all.
enum class RefusInhibition {
    aucun,
    unniveau,    // fewer than two quantities
    sanszero,    // no level at quantity 0
    sigmoide,    // a level's Hill coefficient lies above 1: not Michaelis-Menten kinetics
    sanszerofit, // the level at 0 gives no Km and Vm
};

// The constant shown with the verdict.
enum class GenreConstante { aucune, ki, kiprime, demivm };
struct ConstanteInhibition {
    GenreConstante genre = GenreConstante::aucune;
    Estimation valeur;
    GenreConstante genre2 = GenreConstante::aucune; // for a mixed inhibitor: Ki'
    Estimation valeur2;
};

// The intervals the verdict reads: a change is claimed only where its interval at this level
// excludes no change, and a constant is unchanged only where that interval keeps the change over
// the quantities studied within `toleranceinchange` times its value at 0: it neither doubles nor
// vanishes. A Km well below the tubes' substrates is known to some ten per cent at the largest
// noise; a tighter bound would leave such a Km undetermined.
inline constexpr double niveauverdict = 0.99;
// A class in which both constants change ("incompétitive", "mixte") asks each change at this
// level: a constant that does not move shows a change at `niveauverdict` once in a hundred
// studies, which would otherwise turn a one-constant inhibitor into a mixed one.
inline constexpr double niveausur = 0.999;
inline constexpr double toleranceinchange = 1.0;
// The least relative error a fitted constant is taken to have: rounding in the stored
// velocities, never a change.
inline constexpr double erreurrelativemin = 1e-4;

struct EtudeInhibition {
    std::vector<PointInhibition> points;   // as given
    std::vector<NiveauInhibition> niveaux; // by rising quantity
    RefusInhibition refus = RefusInhibition::unniveau;
    Replot km, vm;
    Replot rapport; // Km / Vm, unchanged for an uncompetitive inhibitor
    ClasseInhibition classe = ClasseInhibition::indeterminee;
    ModelesInhibition modeles;
    ConstanteInhibition constante;
};

// `intervalles`: the global models' profile intervals too (the per-level fits always have them).
EtudeInhibition etudieinhibition(std::vector<PointInhibition> points, bool intervalles = true);

// The pieces, for the tests. `degres`: of freedom of the errors of `valeurs`.
Replot replot(const std::vector<double>& quantites, const std::vector<Estimation>& valeurs,
              int degres);
Tendance tendance(const Replot& r);
ClasseInhibition classe(Tendance km, Tendance vm, Tendance rapport);
// The quantity at which the Vm replot's line reaches half its value at 0, with an interval from
// the line's errors; none where the line does not fall.
std::optional<Estimation> demivm(const Replot& vm, int degres);

} // namespace orvane
