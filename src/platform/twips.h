// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRect>
#include <cmath>

namespace orvane {

// 15 twips make one device-independent pixel at the reference resolution.
inline constexpr double twipsparpixel = 15.0;

inline int pixels(double twips) {
    return int(std::lround(twips / twipsparpixel));
}

inline QRect rectwips(int gauche, int haut, int largeur, int hauteur) {
    return {pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur)};
}

inline QLineF lignetwips(double x1, double y1, double x2, double y2) {
    return {x1 / twipsparpixel, y1 / twipsparpixel, x2 / twipsparpixel, y2 / twipsparpixel};
}

} // namespace orvane
