// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/droiteajustee.h"
#include "analysis/pic.h"
#include "analysis/pointsbalayage.h"

#include <optional>
#include <vector>

// A temperature sweep: the optimum or the plateau from the peak fitted around the maximum, and
// the activation energy from an Arrhenius line over the rising limb.
namespace orvane {

inline constexpr double constantegaz = 8.314462618; // R, J/(mol K)
inline constexpr double zeroabsolu = 273.15;        // 0 degrees C in kelvin

// The peak is fitted to the points at or above 70 % of the largest velocity: the top and the
// upper limbs, where the split Gaussian follows the profiles; lower, the long exponential rise
// and the accelerating fall bend away from it and pull the top off its place. A level top of at
// least two degrees is a plateau.
inline constexpr double fractionpictemperature = 0.7;
inline constexpr double plateauminimaltemperature = 2;

// The rising limb the Arrhenius line takes by default: the temperatures below the top whose
// neighbours' mean velocity lies between these fractions of the fitted height. Lower, the noise
// swamps the logarithm; higher, the limb bends into the top. A point is judged by its
// neighbours, not by itself: chosen by its own velocity, a point at either end would enter
// the range mostly when its own error pulls it inwards, and flatten the line.
inline constexpr double fractionbasarrhenius = 0.2;
inline constexpr double fractionhautarrhenius = 0.8;

struct PlageTemperature {
    double min = 0;
    double max = 0;
};

// The Arrhenius line, ln v against 1/T, fitted by weighted least squares. The velocities carry
// an error of the same size sigma at every temperature, so ln v scatters as sigma / v: each
// point weighs v^2, v read on the fitted curve, since weights from the observed v would favour
// the points the noise raised; and the line is fitted to the velocities themselves (the least
// squares of v - exp(line), by Gauss-Newton steps), since the logarithm of a small noisy
// velocity is low on average and would steepen the line; for the same reason it takes the
// velocities the noise made zero or negative, which have no logarithm. sigma comes from the
// differences of successive residuals of v, which the smooth bend of a real profile away from a
// straight line hardly touches, so the interval measures the scatter of the points and not that
// bend; Student's t on the degrees of freedom those differences hold.
struct Arrhenius {
    PlageTemperature plage;    // the range asked for, degrees C
    std::vector<int> utilises; // indexes of the sorted points the line takes and plots
    // Those it takes too, whose velocity the noise made zero or negative: no logarithm to plot.
    std::vector<int> nonpositifs;
    DroiteAjustee droite;       // ln v against 1/T, T in kelvin, weighted
    Estimation Ea;              // kJ/mol
    Estimation Q10;             // over the range of the points used
    double tbas = 0, thaut = 0; // the lowest and highest temperature used, degrees C
    bool valide() const { return droite.valide; }
    // A line whose Ea has a standard error beyond Ea itself, or whose numbers overflow, says
    // nothing about the energy: the points do not determine it.
    bool determinee() const;
};

struct AnalyseTemperature {
    std::vector<PointBalayage> points; // sorted by temperature
    AjustementPic pic;
    Arrhenius arrhenius;
};

// The default rising limb for a fitted peak; none when the fit gave no peak.
std::optional<PlageTemperature> plagearrheniusdefaut(const std::vector<PointBalayage>& tries,
                                                     const AjustementPic& pic);

// The Arrhenius line through the points of the range, fitted to every velocity; at least
// `pointsminimumdroite` of them positive.
Arrhenius ajustearrhenius(const std::vector<PointBalayage>& tries, PlageTemperature plage);

// The whole analysis; the Arrhenius range is the default one unless `plage` is given.
AnalyseTemperature analysetemperature(std::vector<PointBalayage> points,
                                      std::optional<PlageTemperature> plage = std::nullopt);

} // namespace orvane
