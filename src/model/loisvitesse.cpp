// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/loisvitesse.h"

#include <cmath>

namespace orvane {

double regledepas(double s, const EtatModele& etat) {
    const double denominateur = etat.Km + s;
    // Only a noise walk below zero with no restoring pull can reach -Km: the substrate then
    // simply stays where it is instead of becoming infinite.
    if (denominateur == 0)
        return s;
    return s - etat.specificite * etat.Vm * s / denominateur;
}

double vitesseinitiale(double s0, const EtatModele& etat) {
    const double denominateur = etat.Km + s0;
    if (denominateur == 0)
        return 0;
    return etat.specificite * etat.Vm * s0 / denominateur;
}

double vitesseallosterique(double s, const EtatModele& etat) {
    const ConstantesAllosteriques& a = etat.allo;
    if (a.K == 0)
        return 0;
    const double alpha = s / a.K;
    const double numerateur = etat.Vm * alpha * std::pow(1 + alpha, a.n - 1);
    const double denominateur =
        std::pow(1 + alpha, a.n) + a.L * std::pow((1 + a.beta) / (1 + a.gamma), a.n);
    return numerateur * etat.specificite / denominateur;
}

double bruit(double valeur, double amplitude, float r) {
    const double d = valeur - amplitude / 2;
    return amplitude * r + d;
}

} // namespace orvane
