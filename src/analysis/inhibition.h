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
    // The change holds at `niveaucertain` too: enough to name a class in which both constants move.
    bool changementcertain = false;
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

// The intervals the verdict reads: a change is shown where its interval at this level excludes
// no change, and a constant is unchanged only where that interval keeps the change over the
// quantities studied within `toleranceinchange` times its value at 0: it neither doubles nor
// vanishes. A Km well below the tubes' substrates is known to some ten per cent at the largest
// noise; a tighter bound would leave such a Km undetermined.
inline constexpr double niveauverdict = 0.99;
// A class is named only where each change it claims holds at this level too. A constant that
// does not move shows a change at `niveauverdict` once in a hundred studies, and a curve's Km
// and Vm err together: a Vm that falls by chance comes with a Km that rises less, which turns a
// competitive inhibitor into a non-competitive one as often as the chance fall itself.
inline constexpr double niveaucertain = 0.999;
inline constexpr double toleranceinchange = 1.0;
// The least relative error a fitted constant is taken to have: rounding in the stored
// velocities, never a change.
inline constexpr double erreurrelativemin = 1e-4;

// Why a study that could give a verdict names no class.
enum class RaisonIndecision {
    aucune,      // a class is named, or the study is refused
    incertaine,  // a change that is neither sure nor ruled out
    sanseffet,   // neither constant moves over the quantities studied
    horsclasses, // changes that make none of the four classes (a rising Vm)
};

// What would decide an undetermined verdict, from the data.
struct Indecision {
    RaisonIndecision raison = RaisonIndecision::aucune;
    bool km = false, vm = false, quotient = false; // the changes in doubt
    // How many times too wide the doubtful slopes' intervals are to decide either way: a change
    // sure at `niveaucertain`, or none beyond the tolerance (the largest over the doubtful ones).
    double largeur = 1;
    bool peudeniveaux = false;    // fewer than `niveauxsuffisants` quantities gave Km and Vm
    bool vitessesfaibles = false; // noise above `bruitrelatifmax` of Vm without inhibitor
};
// Two levels leave the line's scatter unchecked: a third quantity does more than more tubes.
inline constexpr int niveauxsuffisants = 3;
// Beyond this residual standard deviation relative to Vm, faster curves (more enzyme, a bath
// nearer the optimum) sharpen every constant more cheaply than more tubes.
inline constexpr double bruitrelatifmax = 0.05;

struct EtudeInhibition {
    std::vector<PointInhibition> points;   // as given
    std::vector<NiveauInhibition> niveaux; // by rising quantity
    RefusInhibition refus = RefusInhibition::unniveau;
    Replot km, vm;
    Replot quotient; // Km / Vm, unchanged for an uncompetitive inhibitor
    ClasseInhibition classe = ClasseInhibition::indeterminee;
    Indecision indecision;
    ModelesInhibition modeles;
    ConstanteInhibition constante;
};

// `intervalles`: the global models' profile intervals too (the per-level fits always have them).
EtudeInhibition etudieinhibition(std::vector<PointInhibition> points, bool intervalles = true);

// The pieces, for the tests. `degres`: of freedom of the errors of `valeurs`.
Replot replot(const std::vector<double>& quantites, const std::vector<Estimation>& valeurs,
              int degres);
Tendance tendance(const Replot& r);
ClasseInhibition classe(Tendance km, Tendance vm, Tendance quotient);
// The class the replots' changes make, named only where each change it claims is sure.
ClasseInhibition verdict(const Replot& km, const Replot& vm, const Replot& quotient);
// For an undetermined verdict: which change is in doubt, and what would settle it.
// `bruitrelatif`: the residual standard deviation of the curve without inhibitor over its Vm.
Indecision indecision(const Replot& km, const Replot& vm, const Replot& quotient, int degres,
                      double bruitrelatif);
// The quantity at which the Vm replot's line reaches half its value at 0, with an interval from
// the line's errors; none where the line does not fall.
std::optional<Estimation> demivm(const Replot& vm, int degres);

} // namespace orvane
