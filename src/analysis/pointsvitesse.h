// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QString>
#include <optional>
#include <vector>

namespace orvane {

// One measured initial velocity: substrate in g/l, velocity in g/l/s.
struct PointVitesse {
    double s = 0;
    double v = 0;
    bool operator==(const PointVitesse&) const = default;
};

// Slots of the store holding a shown initial-velocity = f(substrate) curve, oldest first; none
// in another representation mode.
std::vector<int> experiencesanalysables(const Mesures& m);

// Samples of slot k as a series of tubes: substrate `debut`, `debut` + `pas`, ... up to the
// slot's last sample.
std::vector<PointVitesse> pointsexperience(const Mesures& m, int k, int pas, int debut);

// A number typed or pasted from a spreadsheet: decimal comma or point, blanks around it.
std::optional<double> lisnombre(QString texte);

// Points pasted as lines of two fields separated by a tab (a spreadsheet's copy), a semicolon or
// blanks. Lines that are not two numbers (a heading, an empty cell) are counted, not kept.
struct LecturePoints {
    std::vector<PointVitesse> points;
    int lignesignorees = 0;
};
LecturePoints lispoints(const QString& texte);

// Lines of `colonnes` numbers, split the same way.
struct LectureLignes {
    std::vector<std::vector<double>> lignes;
    int lignesignorees = 0;
};
LectureLignes lislignes(const QString& texte, int colonnes);

// The magnitudes the fits and the plots take: their squares, inverses and ratios all stay far
// from the limits of a double.
inline constexpr double plagemin = 1e-100;
inline constexpr double plagemax = 1e100;

// What the fits and the linearised plots take: the points with a positive substrate and
// velocity, both within the range above. Noise makes velocities near zero substrate negative,
// and 1/v or v/S of such a point means nothing.
struct PointsRetenus {
    std::vector<PointVitesse> points;
    int ecartes = 0;   // every point left out
    int horsplage = 0; // of which, positive but outside the range
};
PointsRetenus pointsretenus(const std::vector<PointVitesse>& points);
bool estretenu(const PointVitesse& p);

} // namespace orvane
