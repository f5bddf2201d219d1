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

// What the fits and the linearised plots take: the points with a positive substrate and
// velocity. Noise makes velocities near zero substrate negative, and 1/v or v/S of such a
// point means nothing.
struct PointsRetenus {
    std::vector<PointVitesse> points;
    int ecartes = 0;
};
PointsRetenus pointsretenus(const std::vector<PointVitesse>& points);

} // namespace orvane
