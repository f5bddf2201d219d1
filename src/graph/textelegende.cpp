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

QString textelegende(const Mesures& m, int k) {
    const auto s = size_t(k);
    // Catalogue names in the interface's language of the moment, typed ones as typed.
    return nomaffiche(m, k, NomExperience::enzyme) + QStringLiteral(" (") + n(m.tabenzyme[0][s]) +
           QStringLiteral(") ") + nomaffiche(m, k, NomExperience::substrat) + QStringLiteral(" (") +
           n(m.tabsubstrat[0][s]) + QStringLiteral(") ") +
           nomaffiche(m, k, NomExperience::autremol) + QStringLiteral(" (") +
           n(m.tabautremol[0][s]) + QStringLiteral(")") + n(m.tabtemperature[0][s]) +
           QStringLiteral("°C pH:") + n(double(m.tabph[0][s]));
}

} // namespace orvane
