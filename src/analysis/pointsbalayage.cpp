// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/pointsbalayage.h"

#include <algorithm>

namespace orvane {

std::vector<int> experiencesbalayage(const Mesures& m, ModeRepresentation mode) {
    std::vector<int> k;
    if (m.moderepresentation != mode)
        return k;
    for (int slot = 0; slot <= std::min<int>(m.numexp, nbexperiences - 1); ++slot)
        if (m.courbeaffichee[size_t(slot)])
            k.push_back(slot);
    return k;
}

double valeurbalayee(ModeRepresentation mode, int i) {
    // pH samples stand for tenths of a unit, so sample 72 gives pH 7.2; temperature and enzyme
    // samples keep their index as the value.
    return mode == ModeRepresentation::vitesseph ? i / 10.0 : double(i);
}

std::vector<PointBalayage> pointsbalayage(const Mesures& m, ModeRepresentation mode, int k, int pas,
                                          int debut) {
    std::vector<PointBalayage> points;
    if (k < 0 || k >= nbexperiences || pas < 1)
        return points;
    const int fin = dernierlisible(m, k);
    // A negative `debut` starts at sample 0. The last sample is the slot's last readable one, so
    // `pas` 5 from 2 with a last readable sample of 13 takes samples 2, 7 and 12.
    for (int i = std::max(debut, 0); i <= fin; i += pas)
        points.push_back({valeurbalayee(mode, i), double(m.tabvaleur[size_t(i)][size_t(k)])});
    return points;
}

std::vector<PointBalayage> triesselonx(std::vector<PointBalayage> points) {
    // stable_sort keeps points with equal x in the order they came in.
    std::stable_sort(points.begin(), points.end(),
                     [](const PointBalayage& a, const PointBalayage& b) { return a.x < b.x; });
    return points;
}

} // namespace orvane
