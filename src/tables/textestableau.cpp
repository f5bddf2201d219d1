// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/textestableau.h"

#include "model/formats.h"
#include "state/nomsexperience.h"

#include <QCoreApplication>
#include <cmath>

namespace orvane {

// Builds the eight headings in the same column order that lignetableau fills. In the
// substrate-over-time mode, column 0 is the time, column 6 the substrate and column 7 the change
// between samples. In every other mode, columns 0 and 7 are blank and column 6 holds the velocity.
LigneTableau entetestableau(ModeRepresentation mode) {
    // Read at each call: the headings follow the interface's language of the moment.
    const auto t = [](const char* francais) {
        return QCoreApplication::translate("textestableau", francais);
    };
    const QString ph = QStringLiteral("pH ");
    const QString temperature = t(QT_TRANSLATE_NOOP("textestableau", "Temp. (°C) "));
    const QString enzyme = t(QT_TRANSLATE_NOOP("textestableau", "Enzyme (ua)"));
    const QString substrat = t(QT_TRANSLATE_NOOP("textestableau", "Substrat initial (g/l)"));
    const QString autremol = t(QT_TRANSLATE_NOOP("textestableau", "Autre molécule (ua)"));
    const QString vitesse = t(QT_TRANSLATE_NOOP("textestableau", "vit. (g/l/s)"));
    if (mode == ModeRepresentation::substrattemps)
        return {t(QT_TRANSLATE_NOOP("textestableau", "Temps ")),
                ph,
                temperature,
                enzyme,
                substrat,
                autremol,
                t(QT_TRANSLATE_NOOP("textestableau", "Substrat (g/l)")),
                vitesse};
    return {QString(), ph, temperature, enzyme, substrat, autremol, vitesse, QString()};
}

int pastableau(ModeRepresentation mode) {
    // Row r of the grid shows sample (r - 1) * pas. With a step of 5, row 3 shows sample 10.
    return mode == ModeRepresentation::vitessesubstrat ? 5 : 1;
}

// Reads index i of each per-sample table for slot k, so i must be a valid sample index for those
// tables.
LigneTableau lignetableau(const Mesures& m, int i, int k, const QLocale& locale) {
    // A name and its quantity, "Amidon : 50" in French typography.
    const QString nomquantite = QCoreApplication::translate("textestableau", "%1 : %2");
    const bool temps = m.moderepresentation == ModeRepresentation::substrattemps;
    LigneTableau l;
    // Only the time mode fills column 0, with the sample number itself, so the other modes leave
    // it empty under their blank heading.
    if (temps)
        l[0] = QString::number(i);
    l[1] = textefixe(m.tabph[i][k], 1, locale);
    l[2] = texteentier(m.tabtemperature[i][k], 1, locale);
    l[3] = nomquantite.arg(nomaffiche(m, k, NomExperience::enzyme),
                           texteentier(m.tabenzyme[i][k], 1, locale));
    l[4] = nomquantite.arg(nomaffiche(m, k, NomExperience::substrat),
                           texteentier(m.tabsubstrat[i][k], 2, locale));
    l[5] = nomquantite.arg(nomaffiche(m, k, NomExperience::autremol),
                           texteentier(m.tabautremol[i][k], 1, locale));
    l[6] = textefixe(m.tabvaleur[i][k], 2, locale);
    // The change from the previous sample, for example 3.50 then 3.20 gives -0.30. Sample 0 has no
    // predecessor and keeps an empty cell. In this mode the step is 1, so i - 1 is the previous
    // row.
    if (temps && i > 0)
        l[7] = textefixe(double(m.tabvaleur[i][k]) - double(m.tabvaleur[i - 1][k]), 2, locale);
    return l;
}

} // namespace orvane
