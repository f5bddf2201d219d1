// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textespointeur.h"

#include "model/formats.h"

#include <cmath>

namespace orvane {

std::optional<TitresPointeur> titrespointeur(ModeRepresentation mode) {
    const QString vitesse = QStringLiteral("Vit. init. (g/l/s)");
    const QString vitesseinitiale = QStringLiteral("Vitesse initiale (g/l/s)");
    using M = ModeRepresentation;
    switch (mode) {
    case M::substrattemps:
        return TitresPointeur{QStringLiteral("Temps (s)"), QStringLiteral("Substrat (g/l)"),
                              QStringLiteral("Substrat (g/l)"), QStringLiteral("Temps (s)")};
    case M::vitessetemperature:
        return TitresPointeur{QStringLiteral("Temp. (°C)"), vitesse, vitesseinitiale,
                              QStringLiteral("Température (°C)")};
    case M::vitesseph:
        return TitresPointeur{QStringLiteral("pH"), vitesse, vitesseinitiale, QStringLiteral("pH")};
    case M::vitesseenzyme:
        return TitresPointeur{QStringLiteral("Enzyme (ua)"), vitesse, vitesseinitiale,
                              QStringLiteral("Enzyme (ua)")};
    case M::vitessesubstrat:
        return TitresPointeur{QStringLiteral("Substrat (g/l)"), vitesse, vitesseinitiale,
                              QStringLiteral("Substrat (g/l)")};
    }
    // A code no mode has.
    return std::nullopt;
}

QString textexpointeur(ModeRepresentation mode, double x) {
    if (mode == ModeRepresentation::substrattemps) {
        // Halves go to the even second.
        const auto secondes = static_cast<long long>(std::nearbyint(x));
        return QStringLiteral(" %1' %2\"").arg(secondes / 60).arg(secondes % 60);
    }
    const double arrondi = std::floor(x + 0.5);
    if (mode == ModeRepresentation::vitesseph)
        return textedecimal(arrondi / 10);
    return textedecimal(arrondi);
}

QString texteypointeur(double y) {
    return textedecimal(arrondidixieme(y));
}

std::optional<Droite> droitepointeur(ModeRepresentation mode, double x0, double y0, double x1,
                                     double y1) {
    if (x1 == x0)
        return std::nullopt;
    double pente = (y1 - y0) / (x1 - x0);
    if (mode == ModeRepresentation::vitesseph) {
        pente *= 10;
        return Droite{pente, y1 - pente * x1 / 10};
    }
    return Droite{pente, y1 - pente * x1};
}

} // namespace orvane
