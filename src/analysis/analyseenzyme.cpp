// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyseenzyme.h"

#include "analysis/student.h"

namespace orvane {

AnalyseEnzyme analyseenzyme(std::vector<PointBalayage> points) {
    AnalyseEnzyme a;
    // Sorting by enzyme amount puts the residuals in that order, the order the runs test reads
    // them in.
    a.points = triesselonx(std::move(points));
    std::vector<QPointF> xy;
    for (const PointBalayage& p : a.points)
        xy.emplace_back(p.x, p.v);
    a.droite = ajustedroite(xy);
    // An invalid line returns with `raison` still `aucune`. `proportionnelle()` still gives false
    // through `droite.valide`.
    if (!a.droite.valide)
        return a;
    a.suites = testsuites(a.droite.residus);
    const Estimation& o = a.droite.ordonnee;
    a.ordonneeverdict = estimation(o.valeur, o.erreurtype,
                                   quantilestudent(niveauordonnee, double(a.points.size()) - 2));
    const bool ordonnee = a.ordonneeverdict.bas > 0 || a.ordonneeverdict.haut < 0;
    const bool tendance = a.suites.p < seuilsuites;
    if (ordonnee && tendance)
        a.raison = RaisonNonProportionnelle::lesdeux;
    else if (ordonnee)
        a.raison = RaisonNonProportionnelle::ordonnee;
    else if (tendance)
        a.raison = RaisonNonProportionnelle::tendance;
    return a;
}

} // namespace orvane
