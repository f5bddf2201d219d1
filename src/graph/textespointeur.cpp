// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textespointeur.h"

#include "model/formats.h"

#include <QCoreApplication>
#include <cmath>

namespace orvane {

// The fields are the x read-out, y read-out, y-axis and x-axis titles. The velocity modes share
// the short read-out title and the long axis title.
std::optional<TitresPointeur> titrespointeur(ModeRepresentation mode) {
    // Read at each call: the titles follow the interface's language of the moment.
    const QString vitesse = QCoreApplication::translate("textespointeur", "Vit. init. (g/l/s)");
    const QString vitesseinitiale =
        QCoreApplication::translate("textespointeur", "Vitesse initiale (g/l/s)");
    const QString temps = QCoreApplication::translate("textespointeur", "Temps (s)");
    const QString substrat = QCoreApplication::translate("textespointeur", "Substrat (g/l)");
    const QString enzyme = QCoreApplication::translate("textespointeur", "Enzyme (ua)");
    const QString ph = QStringLiteral("pH");
    using M = ModeRepresentation;
    switch (mode) {
    case M::substrattemps:
        // The y-axis title has the room of one short word a line.
        return TitresPointeur{
            temps, substrat,
            QCoreApplication::translate("textespointeur", "Substrat (g/l)", "y-axis title"), temps};
    case M::vitessetemperature:
        return TitresPointeur{QCoreApplication::translate("textespointeur", "Temp. (°C)"), vitesse,
                              vitesseinitiale,
                              QCoreApplication::translate("textespointeur", "Température (°C)")};
    case M::vitesseph:
        return TitresPointeur{ph, vitesse, vitesseinitiale, ph};
    case M::vitesseenzyme:
        return TitresPointeur{enzyme, vitesse, vitesseinitiale, enzyme};
    case M::vitessesubstrat:
        return TitresPointeur{substrat, vitesse, vitesseinitiale, substrat};
    }
    // A code no mode has.
    return std::nullopt;
}

// In substrate-time mode the x read-out shows mm'ss with halves going to the even second. Every
// other mode rounds halves up through floor(x + 0.5). In pH mode x is in tenths: 72.4 gives 72,
// shown as 7.2.
QString textexpointeur(ModeRepresentation mode, double x) {
    if (mode == ModeRepresentation::substrattemps) {
        // Halves go to the even second.
        return textemmss(static_cast<long long>(std::nearbyint(x)));
    }
    const double arrondi = std::floor(x + 0.5);
    if (mode == ModeRepresentation::vitesseph)
        return textedecimal(arrondi / 10);
    return textedecimal(arrondi);
}

QString texteypointeur(double y) {
    return textedecimal(arrondidixieme(y));
}

std::optional<DroitePointeur> droitepointeur(ModeRepresentation mode, double x0, double y0,
                                             double x1, double y1) {
    // Equal x ends would divide by zero, so a vertical band gives no line.
    if (x1 == x0)
        return std::nullopt;
    double pente = (y1 - y0) / (x1 - x0);
    // In pH mode x counts tenths. The slope is scaled to a whole pH unit and x1 is converted back
    // for the intercept. From (0, 0) to (10, 5): 0.5 per tenth becomes 5 per pH, and the intercept
    // is 5 − 5·10/10 = 0.
    if (mode == ModeRepresentation::vitesseph) {
        pente *= 10;
        return DroitePointeur{pente, y1 - pente * x1 / 10};
    }
    return DroitePointeur{pente, y1 - pente * x1};
}

} // namespace orvane
