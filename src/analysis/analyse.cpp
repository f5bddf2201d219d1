#include "analysis/analyse.h"

#include <algorithm>

namespace orvane {

bool Analyse::sigmoide() const {
    return hill.etat == EtatAjustement::reussi && hill.nH.bas > 1;
}

Analyse analyse(std::vector<PointVitesse> points) {
    Analyse a;
    a.points = std::move(points);
    a.retenus = pointsretenus(a.points);
    const std::vector<PointVitesse>& retenus = a.retenus.points;
    a.michaelis = ajustemichaelis(retenus);
    for (size_t l = 0; l < linearisations.size(); ++l)
        a.lineaires[l] = estimelineaire(linearisations[l], retenus);
    a.hill = ajustehill(retenus);
    // Too few points because no velocity is positive: the enzyme did nothing.
    const bool nulles = std::none_of(a.points.begin(), a.points.end(),
                                     [](const PointVitesse& p) { return p.v > 0; });
    if (nulles && !a.points.empty()) {
        a.michaelis.etat = EtatAjustement::vitessesnulles;
        a.hill.etat = EtatAjustement::vitessesnulles;
    }
    return a;
}

QString texteetat(EtatAjustement etat, int pointsminimum) {
    switch (etat) {
    case EtatAjustement::reussi:
        return {};
    case EtatAjustement::troppeudepoints:
        return QStringLiteral("Trop peu de points : il en faut au moins %1 avec un substrat et une "
                              "vitesse positifs.")
            .arg(pointsminimum);
    case EtatAjustement::vitessesnulles:
        return QStringLiteral("Aucune vitesse n'est positive : il n'y a rien à ajuster.");
    case EtatAjustement::nonconvergence:
        break;
    }
    return QStringLiteral("L'ajustement n'a pas convergé : ces points ne déterminent pas les "
                          "paramètres.");
}

} // namespace orvane
