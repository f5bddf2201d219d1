// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/contenurapport.h"

#include "model/formats.h"
#include "state/nomsexperience.h"
#include "tables/textestableau.h"

#include <QCoreApplication>
#include <cmath>

namespace orvane {

namespace {

// Gives "name : value", or "name : balayé" when this quantity is the one swept: Enzyme with 5
// gives "Enzyme : 5".
QString quantite(const QString& nom, int valeur, bool balayee, const QLocale& locale) {
    return QCoreApplication::translate("contenurapport", "%1 : %2")
        .arg(nom, balayee ? QCoreApplication::translate("contenurapport", "balayé")
                          : locale.toString(valeur));
}

} // namespace

QString textemode(ModeRepresentation mode) {
    switch (mode) {
    case ModeRepresentation::substrattemps:
        return QCoreApplication::translate("contenurapport", "Substrat = f(t)");
    case ModeRepresentation::vitessetemperature:
        return QCoreApplication::translate("contenurapport", "Vitesse initiale=f(température)");
    case ModeRepresentation::vitesseph:
        return QCoreApplication::translate("contenurapport", "Vitesse initiale=f(pH)");
    case ModeRepresentation::vitesseenzyme:
        return QCoreApplication::translate("contenurapport", "Vitesse initiale=f(Enzyme)");
    case ModeRepresentation::vitessesubstrat:
        return QCoreApplication::translate("contenurapport", "Vitesse initiale=f(Substrat)");
    }
    // Reached only for a value outside the five enumerators; the label is then empty.
    return {};
}

// One row per index in experiences, in the given order, each with seven cells matching the seven
// headers; values come from the first row of each table at that experience's column.
TableauRapport tableauconditions(const Mesures& m, const std::vector<int>& experiences,
                                 const QLocale& locale) {
    TableauRapport t;
    t.entetes = QStringList{QStringLiteral("Exp."),
                            QCoreApplication::translate("contenurapport", "Enzyme (ua)"),
                            QCoreApplication::translate("contenurapport", "Substrat (g/l)"),
                            QCoreApplication::translate("contenurapport", "Autre molécule (ua)"),
                            QStringLiteral("Temp. (°C)"),
                            QStringLiteral("pH"),
                            QStringLiteral("Mode")};
    const std::optional<Curseur> balaye = description(m.moderepresentation).balaye;
    // False for every cursor when the mode sweeps none, since an empty optional equals no value.
    const auto est = [&](Curseur c) { return balaye == c; };
    for (int k : experiences) {
        // k is 0-based and must be a valid column of every table; it is shown plus one.
        const auto s = size_t(k);
        t.lignes.push_back(
            {locale.toString(k + 1),
             quantite(nomaffiche(m, k, NomExperience::enzyme), m.tabenzyme[0][s],
                      est(Curseur::enzyme), locale),
             quantite(nomaffiche(m, k, NomExperience::substrat), m.tabsubstrat[0][s],
                      est(Curseur::substrat), locale),
             quantite(nomaffiche(m, k, NomExperience::autremol), m.tabautremol[0][s],
                      est(Curseur::autremol), locale),
             est(Curseur::temperature) ? QCoreApplication::translate("contenurapport", "balayée")
                                       : texteentier(m.tabtemperature[0][s], 1, locale),
             est(Curseur::ph) ? QCoreApplication::translate("contenurapport", "balayé")
                              : textefixe(m.tabph[0][s], 1, locale),
             textemode(m.moderepresentation)});
    }
    return t;
}

// Always two lines, the noise setting first, then the denaturation setting.
QStringList textesreglages(const Reglages& r, const QLocale& locale) {
    // amplitudealea is a fraction shown as a percent with one decimal: 0.0537 gives 53.7, rounded
    // to 54, then 5.4.
    const QString bruit =
        r.simulealea
            ? QCoreApplication::translate("contenurapport",
                                          "Incertitudes de mesures simulées : amplitude %1 %")
                  .arg(textedecimal(std::round(double(r.amplitudealea) * 1000) / 10, locale))
            : QCoreApplication::translate("contenurapport",
                                          "Incertitudes de mesures : non simulées");
    // The amplitude is rounded to one decimal: 2.36 gives 23.6, rounded to 24, then 2.4.
    const QString denaturation =
        r.tdenatvariable
            ? QCoreApplication::translate(
                  "contenurapport",
                  "Température de dénaturation irréversible variable : amplitude %1 °C")
                  .arg(textedecimal(std::round(double(r.amplitudetdenat) * 10) / 10, locale))
            : QCoreApplication::translate("contenurapport",
                                          "Température de dénaturation irréversible : fixe");
    return {bruit, denaturation};
}

TableauRapport tableaudonnees(const Mesures& m, int k, DonneesRapport choix,
                              const QLocale& locale) {
    TableauRapport t;
    // No headers and no rows, which shows no table at all.
    if (choix == DonneesRapport::aucune)
        return t;
    const LigneTableau entetes = entetestableau(m.moderepresentation);
    // Columns whose header is blank after trimming are left out of the headers and every row
    // alike, so the kept cells stay under their headers.
    std::vector<size_t> colonnes;
    for (size_t c = 0; c < entetes.size(); ++c)
        if (!entetes[c].trimmed().isEmpty()) {
            colonnes.push_back(c);
            t.entetes << entetes[c].trimmed();
        }
    // The mode's own step, ten times wider for one row in ten: a step of 2 then keeps samples 0,
    // 20, 40 and so on.
    const int pas = pastableau(m.moderepresentation) * (choix == DonneesRapport::unsurdix ? 10 : 1);
    // The last readable sample is included when the step lands on it; a negative bound gives no
    // rows.
    for (int i = 0; i <= dernierlisible(m, k); i += pas) {
        const LigneTableau l = lignetableau(m, i, k, locale);
        QStringList ligne;
        for (size_t c : colonnes)
            ligne << l[c];
        t.lignes.push_back(ligne);
    }
    return t;
}

} // namespace orvane
