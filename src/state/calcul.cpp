// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/calcul.h"

#include "model/loisvitesse.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// A noise walk that ends just below -Km makes the next step huge: the stored sample stays
// within the float range, so that every run saves to a file that loads.
float stockable(double valeur) {
    constexpr double limite = std::numeric_limits<float>::max();
    return float(std::clamp(valeur, -limite, limite));
}

float avecbruit(Programme& p, double valeur, double amplitude) {
    if (!p.reglages.simulealea)
        return stockable(valeur);
    return stockable(bruit(valeur, amplitude, p.alea.tire()));
}

// Noise on substrate values is ten times wider than on velocities.
float avecbruitsubstrat(Programme& p, double valeur) {
    return avecbruit(p, valeur, 10 * double(p.reglages.amplitudealea));
}

float echantillonsuivant(Programme& p, int n, int k) {
    const double precedent = p.mesures.tabvaleur[n - 1][k];
    return avecbruitsubstrat(p, regledepas(precedent, p.modele));
}

} // namespace

void enregistreconditions(Programme& p, int n, int k, const Curseurs& c) {
    Mesures& m = p.mesures;
    m.tabtemperature[n][k] = p.modele.temperature;
    m.tabsubstrat[n][k] = c.substrat;
    m.tabenzyme[n][k] = c.enzyme;
    m.tabph[n][k] = float(c.ph / 10.0);
    m.tabautremol[n][k] = c.autremol;
}

float calculeechantillon(Programme& p, int n, const Curseurs& c) {
    const int k = p.mesures.numexp;
    float& valeur = p.mesures.tabvaleur[n][k];
    if (n == 0) {
        valeur = c.substrat;
        return valeur;
    }
    valeur = echantillonsuivant(p, n, k);
    enregistreconditions(p, n, k, c);
    return valeur;
}

float stockevitesse(Programme& p, int i, double vitesse, const Curseurs& c) {
    const int k = p.mesures.numexp;
    const float valeur = avecbruit(p, vitesse, p.reglages.amplitudealea);
    p.mesures.tabvaleur[i][k] = valeur;
    enregistreconditions(p, i, k, c);
    return valeur;
}

void executioninstantanee(Programme& p, const Curseurs& c) {
    const int k = p.mesures.numexp;
    p.mesures.dernierpoint[k] = dernierechantillontemps;
    p.mesures.tabvaleur[0][k] = avecbruitsubstrat(p, c.substrat);
    for (int n = 1; n <= dernierechantillontemps; ++n) {
        p.mesures.tabvaleur[n][k] = echantillonsuivant(p, n, k);
        enregistreconditions(p, n, k, c);
    }
}

} // namespace orvane
