// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyseph.h"

namespace orvane {

AnalysePh analyseph(std::vector<PointBalayage> points) {
    AnalysePh a;
    a.points = triesselonx(std::move(points));
    a.pic = ajustepic(a.points, fractionpicph, plateauminimalph);
    if (a.pic.etat == EtatAjustement::reussi)
        a.demiactivite = PlagePh{a.pic.pic.croisementgauche(0.5), a.pic.pic.croisementdroite(0.5)};
    return a;
}

} // namespace orvane
