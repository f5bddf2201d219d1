// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

QString raison(const Determination& d, const QStringList& noms) {
    const QString nom =
        d.parametre >= 0 && d.parametre < noms.size() ? noms[d.parametre] : QString();
    switch (d.raison) {
    case Indetermination::surborne:
        if (nom.isEmpty())
            break;
        return d.sens < 0 ? QStringLiteral(" : %1 tend vers 0.").arg(nom)
                          : QStringLiteral(" : %1 tend vers l'infini.").arg(nom);
    case Indetermination::singuliere:
        return QStringLiteral(" : leurs effets sur la courbe se confondent.");
    case Indetermination::erreurelevee:
        if (nom.isEmpty())
            break;
        return QStringLiteral(" : l'erreur type de %1 dépasse sa valeur.").arg(nom);
    case Indetermination::aucune:
        break;
    }
    return QStringLiteral(".");
}

} // namespace

QString texteetat(EtatAjustement etat, int pointsminimum, const Determination& d,
                  const QStringList& noms) {
    switch (etat) {
    case EtatAjustement::reussi:
        return {};
    case EtatAjustement::troppeudepoints:
        return QStringLiteral("Trop peu de points : il en faut au moins %1 avec un substrat et une "
                              "vitesse positifs.")
            .arg(pointsminimum);
    case EtatAjustement::vitessesnulles:
        return QStringLiteral("Aucune vitesse n'est positive : il n'y a rien à ajuster.");
    case EtatAjustement::nondetermine:
        return QStringLiteral("Ces points ne déterminent pas les paramètres") + raison(d, noms);
    case EtatAjustement::nonconvergence:
        break;
    }
    return QStringLiteral("L'ajustement n'a pas convergé : ces points ne déterminent pas les "
                          "paramètres.");
}

QString texteechec(const AjustementMichaelis& a) {
    return texteetat(a.etat, pointsminimumMichaelis, a.determination,
                     {QStringLiteral("Km"), QStringLiteral("Vm")});
}

QString texteechec(const AjustementHill& a) {
    return texteetat(a.etat, pointsminimumHill, a.determination,
                     {QStringLiteral("Vm"), QStringLiteral("K0,5"), QStringLiteral("nH")});
}

} // namespace orvane
