// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/moindrescarres.h"
#include "analysis/pointsbalayage.h"

#include <optional>
#include <vector>

// The peak of an activity profile (velocity against temperature or pH), fitted around its
// maximum. The simulator's profiles are lopsided: a long rise and a steep fall, or the reverse,
// and some have a flat top. The model is a split Gaussian with its own width on each side,
// joined at the top by a level stretch when the points show one:
//   v = h exp(-(x - a)^2 / (2 sg^2))   for x < a
//   v = h                             for a <= x <= b
//   v = h exp(-(x - b)^2 / (2 sd^2))   for x > b
// Its two widths follow the two limbs separately, so that a steep side does not drag the top
// towards it as a symmetric peak would; the top and the level stretch are parameters, so their
// intervals come from the profile likelihood.
namespace orvane {

struct Pic {
    double hauteur = 0;
    double debut = 0; // a: where the top starts
    double fin = 0;   // b: where it ends (a for a single optimum)
    double largeurgauche = 1;
    double largeurdroite = 1;
    double en(double x) const;
    // Where the curve crosses `fraction` of its height on the left and on the right.
    double croisementgauche(double fraction) const;
    double croisementdroite(double fraction) const;
};

struct AjustementPic {
    EtatAjustement etat = EtatAjustement::troppeudepoints;
    Determination determination;
    Pic pic;
    Estimation hauteur;
    Estimation debut;              // the optimum, or the start of the plateau
    std::optional<Estimation> fin; // the end of the plateau, when there is one
    Estimation largeurgauche, largeurdroite;
    double ecarttype = 0; // the points' scatter about the peak: their noise and its misfit
    // For a single optimum, where the fitted curve stays within `ecartsommetplat` times
    // `ecarttype` of its top, when that stretch is at least `pasplat` steps of the points wide:
    // there the points cannot tell which value is the largest, and a fitted optimum with a
    // narrow interval would claim a precision they do not have (a small mismatch of the peak's
    // shape to a flat top moves the optimum anywhere along it). Only the stretch is then a
    // result.
    struct SommetPlat {
        double debut = 0;
        double fin = 0;
    };
    std::optional<SommetPlat> plat;
    // The points the fit used: those of the sorted points from index `premier` to `dernier`.
    int premier = 0;
    int dernier = -1;
    bool plateau() const { return fin.has_value(); }
};

inline constexpr int pointsminimumpic = 5;
// The run of points fitted is judged on velocities averaged over enough neighbours to bring
// their noise's standard deviation within this share of the largest velocity.
inline constexpr double bruitfenetre = 0.05;
inline constexpr double ecartsommetplat = 2;
inline constexpr double pasplat = 2;

// Fits the peak to the run of points around the largest velocity that stay at or above
// `fraction` of it, the points sorted by x. With a plateau allowed, the level stretch is kept
// when the points determine it and it spans at least `plateauminimal` in x; the single peak
// otherwise.
AjustementPic ajustepic(const std::vector<PointBalayage>& tries, double fraction,
                        double plateauminimal);

} // namespace orvane
