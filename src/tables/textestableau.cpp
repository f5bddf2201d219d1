// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/textestableau.h"

#include "model/formats.h"

#include <cmath>

namespace orvane {

LigneTableau entetestableau(ModeRepresentation mode) {
    if (mode == ModeRepresentation::substrattemps)
        return {QStringLiteral("Temps "),
                QStringLiteral("pH "),
                QStringLiteral("Temp. (°C) "),
                QStringLiteral("Enzyme (ua)"),
                QStringLiteral("Substrat initial (g/l)"),
                QStringLiteral("Autre molécule (ua)"),
                QStringLiteral("Substrat (g/l)"),
                QStringLiteral("vit. (g/l/s)")};
    return {QString(),
            QStringLiteral("pH "),
            QStringLiteral("Temp. (°C) "),
            QStringLiteral("Enzyme (ua)"),
            QStringLiteral("Substrat initial (g/l)"),
            QStringLiteral("Autre molécule (ua)"),
            QStringLiteral("vit. (g/l/s)"),
            QString()};
}

int pastableau(ModeRepresentation mode) {
    return mode == ModeRepresentation::vitessesubstrat ? 5 : 1;
}

LigneTableau lignetableau(const Mesures& m, int i, int k, const QLocale& locale) {
    const QString separateur = QStringLiteral(" : ");
    const bool temps = m.moderepresentation == ModeRepresentation::substrattemps;
    LigneTableau l;
    if (temps)
        l[0] = QString::number(i);
    l[1] = textefixe(m.tabph[i][k], 1, locale);
    l[2] = texteentier(m.tabtemperature[i][k], 1, locale);
    l[3] = m.nomenzyme[k] + separateur + texteentier(m.tabenzyme[i][k], 1, locale);
    l[4] = m.nomsubstrat[k] + separateur + texteentier(m.tabsubstrat[i][k], 2, locale);
    l[5] = m.nomautremol[k] + separateur + texteentier(m.tabautremol[i][k], 1, locale);
    l[6] = textefixe(m.tabvaleur[i][k], 2, locale);
    if (temps && i > 0)
        l[7] = textefixe(double(m.tabvaleur[i][k]) - double(m.tabvaleur[i - 1][k]), 2, locale);
    return l;
}

} // namespace orvane
