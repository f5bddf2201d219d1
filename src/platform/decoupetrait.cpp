// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decoupetrait.h"

#include <cmath>

namespace orvane {

std::optional<QLineF> decoupetrait(const QLineF& ligne, const QRectF& zone, double periode) {
    // Liang-Barsky: the parameters t0 <= t1 of the line's points within each of the four
    // half-planes bounding the zone.
    const QPointF d = ligne.p2() - ligne.p1();
    double t0 = 0, t1 = 1;
    const auto borne = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!borne(-d.x(), ligne.x1() - zone.left()) || !borne(d.x(), zone.right() - ligne.x1()) ||
        !borne(-d.y(), ligne.y1() - zone.top()) || !borne(d.y(), zone.bottom() - ligne.y1()))
        return std::nullopt;
    const double longueur = ligne.length();
    if (longueur == 0 || periode <= 0)
        return ligne;
    // Back to the last whole period before the zone.
    const double debut = std::floor(t0 * longueur / periode) * periode / longueur;
    return QLineF(ligne.pointAt(debut), ligne.pointAt(t1));
}

} // namespace orvane
