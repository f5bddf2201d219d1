// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"

#include "state/nomsexperience.h"

namespace orvane {

namespace {

// Up to seven significant digits, a point, and a blank in place of a plus sign.
QString n(double v) {
    const QString texte = QString::number(v == 0 ? 0.0 : v, 'g', 7);
    return v < 0 ? texte : QLatin1Char(' ') + texte;
}

} // namespace

QString textelegende(const Mesures& m, int k, Lecteur lecteur) {
    const auto s = size_t(k);
    const auto nom = [&](NomExperience quoi, const QString& stocke) {
        return lecteur == Lecteur::fichier ? stocke : nomaffiche(m, k, quoi);
    };
    return nom(NomExperience::enzyme, m.nomenzyme[s]) + QStringLiteral(" (") +
           n(m.tabenzyme[0][s]) + QStringLiteral(") ") +
           nom(NomExperience::substrat, m.nomsubstrat[s]) + QStringLiteral(" (") +
           n(m.tabsubstrat[0][s]) + QStringLiteral(") ") +
           nom(NomExperience::autremol, m.nomautremol[s]) + QStringLiteral(" (") +
           n(m.tabautremol[0][s]) + QStringLiteral(")") + n(m.tabtemperature[0][s]) +
           QStringLiteral("°C pH:") + n(double(m.tabph[0][s]));
}

} // namespace orvane
