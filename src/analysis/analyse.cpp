// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyse.h"

#include "analysis/lecteur.h"

#include <algorithm>

namespace orvane {

// True only when `cooperativite()` returns +1. A Hill fit that failed gives 0, so it is never
// called sigmoid.
bool Analyse::sigmoide() const {
    return cooperativite() > 0;
}

int Analyse::cooperativite() const {
    // The nH interval's bounds are only read for a fit that succeeded. Any other state gives 0,
    // the same verdict as an interval that holds 1.
    if (hill.etat != EtatAjustement::reussi)
        return 0;
    // The interval's low side is tested first. For example, an nH interval of [1.2, 2.4] gives 1,
    // [0.5, 0.9] gives -1, and [0.8, 1.3] gives 0.
    return hill.nH.bas > 1 ? 1 : hill.nH.haut < 1 ? -1 : 0;
}

Analyse analyse(std::vector<PointVitesse> points) {
    Analyse a;
    a.points = std::move(points);
    // The fits below use only the retained points. `a.points` keeps every point as given, for the
    // export and for the zero-velocity check.
    a.retenus = pointsretenus(a.points);
    const std::vector<PointVitesse>& retenus = a.retenus.points;
    a.michaelis = ajustemichaelis(retenus);
    // `lineaires` is filled in the order of `linearisations`, and the CSV export names its rows by
    // the same index.
    for (size_t l = 0; l < linearisations.size(); ++l)
        a.lineaires[l] = estimelineaire(linearisations[l], retenus);
    a.hill = ajustehill(retenus);
    // Too few points because no velocity is positive: the enzyme did nothing.
    const bool nulles = std::none_of(a.points.begin(), a.points.end(),
                                     [](const PointVitesse& p) { return p.v > 0; });
    // This overrides whatever state the two nonlinear fits reached, so the message says there is
    // nothing to fit. The linear estimates keep their own results. The non-empty test is needed
    // because `none_of` is true on an empty vector, and an empty set must keep its own verdict.
    if (nulles && !a.points.empty()) {
        a.michaelis.etat = EtatAjustement::vitessesnulles;
        a.hill.etat = EtatAjustement::vitessesnulles;
    }
    return a;
}

namespace {

// The text comes from the "analyse" translation context, worded for the reader `l` (the window's
// user or a file).
QString pourlecteur(Lecteur l, const char* francais) {
    return pour(l, "analyse", francais);
}

// Builds the clause appended to "Ces points ne déterminent pas les paramètres". A parameter index
// outside `noms` gives an empty name, and `surborne` and `erreurelevee` then fall through to a
// plain full stop.
QString raison(const Determination& d, const QStringList& noms, Lecteur l) {
    const QString nom =
        d.parametre >= 0 && d.parametre < noms.size() ? noms[d.parametre] : QString();
    switch (d.raison) {
    case Indetermination::surborne:
        if (nom.isEmpty())
            break;
        // A negative `sens` means the parameter runs toward 0. For example, `parametre` 0 with
        // `noms` {Km, Vm} and `sens` -1 gives " : Km tend vers 0."
        return d.sens < 0
                   ? pourlecteur(l, QT_TRANSLATE_NOOP("analyse", " : %1 tend vers 0.")).arg(nom)
                   : pourlecteur(l, QT_TRANSLATE_NOOP("analyse", " : %1 tend vers l'infini."))
                         .arg(nom);
    case Indetermination::singuliere:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("analyse", " : leurs effets sur la courbe se confondent."));
    case Indetermination::erreurelevee:
        if (nom.isEmpty())
            break;
        return pourlecteur(
                   l, QT_TRANSLATE_NOOP("analyse", " : l'erreur type de %1 dépasse sa valeur."))
            .arg(nom);
    case Indetermination::aucune:
        break;
    }
    return QStringLiteral(".");
}

} // namespace

QString texteetat(EtatAjustement etat, int pointsminimum, const Determination& d,
                  const QStringList& noms, Lecteur l) {
    switch (etat) {
    case EtatAjustement::reussi:
        // An empty string means success. `texteechec` and the CSV export hand this text on as a
        // fit's reason.
        return {};
    case EtatAjustement::troppeudepoints:
        return pourlecteur(
                   l, QT_TRANSLATE_NOOP(
                          "analyse",
                          "Trop peu de points : il en faut au moins %1 avec un substrat et une "
                          "vitesse positifs."))
            .arg(pointsminimum);
    case EtatAjustement::vitessesnulles:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("analyse",
                                 "Aucune vitesse n'est positive : il n'y a rien à ajuster."));
    case EtatAjustement::nondetermine:
        return pourlecteur(l, QT_TRANSLATE_NOOP("analyse",
                                                "Ces points ne déterminent pas les paramètres")) +
               raison(d, noms, l);
    case EtatAjustement::nonconvergence:
        // `nonconvergence` shares the closing message after the switch.
        break;
    }
    return pourlecteur(
        l, QT_TRANSLATE_NOOP("analyse",
                             "L'ajustement n'a pas convergé : ces points ne déterminent pas les "
                             "paramètres."));
}

namespace {

// For a fit refused on falling velocities, what the student can check, in place of the constant
// that runs to 0; empty otherwise.
QString textedecroissant(EtatAjustement etat, bool decroissant, Lecteur l) {
    // Only fits refused as undetermined or unconverged get this hint. Too few points or zero
    // velocities keep their own message even when velocities fall.
    if (!decroissant ||
        (etat != EtatAjustement::nondetermine && etat != EtatAjustement::nonconvergence))
        return {};
    return pourlecteur(
        l, QT_TRANSLATE_NOOP("analyse", "Les vitesses baissent quand S augmente : inhibition par "
                                        "le substrat, ou erreur de saisie (S, v, unités)."));
}

} // namespace

QString texteechec(const AjustementMichaelis& a, Lecteur l) {
    // The falling-velocity hint takes the place of the generic verdict.
    if (const QString t = textedecroissant(a.etat, a.decroissant, l); !t.isEmpty())
        return t;
    // The order of `noms` must match the parameter index that `Determination` carries: Km, then
    // Vm.
    return texteetat(a.etat, pointsminimumMichaelis, a.determination,
                     {QStringLiteral("Km"), QStringLiteral("Vm")}, l);
}

QString texteechec(const AjustementHill& a, Lecteur l) {
    if (const QString t = textedecroissant(a.etat, a.decroissant, l); !t.isEmpty())
        return t;
    // The order is Vm, K0,5, nH. Only K0,5 passes through translation.
    return texteetat(a.etat, pointsminimumHill, a.determination,
                     {QStringLiteral("Vm"), pourlecteur(l, QT_TRANSLATE_NOOP("analyse", "K0,5")),
                      QStringLiteral("nH")},
                     l);
}

} // namespace orvane
