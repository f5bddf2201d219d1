// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesresultats.h"

namespace orvane {

namespace {

QString pluriel(int n, const char* un, const char* plusieurs) {
    return n == 1 ? QString::fromUtf8(un) : QString::fromUtf8(plusieurs).arg(n);
}

QString ecartes(const PointsRetenus& r) {
    const int nonpositifs = r.ecartes - r.horsplage;
    const QString plage =
        QStringLiteral("hors de %1 à %2").arg(textepuissance(-100), textepuissance(100));
    if (r.horsplage == 0)
        return pluriel(nonpositifs, " 1 point écarté : substrat ou vitesse nul ou négatif.",
                       " %1 points écartés : substrat ou vitesse nul ou négatif.");
    if (nonpositifs == 0)
        return pluriel(r.horsplage, " 1 point écarté : valeur ", " %1 points écartés : valeur ") +
               plage + QLatin1Char('.');
    return QStringLiteral(" %1 points écartés : ").arg(r.ecartes) +
           pluriel(nonpositifs, "1 nul ou négatif, ", "%1 nuls ou négatifs, ") +
           QString::number(r.horsplage) + QLatin1Char(' ') + plage + QLatin1Char('.');
}

TextesAjustement textesajustement(const QString& echec, std::initializer_list<Estimation> e,
                                  const QLocale& locale) {
    TextesAjustement t{echec, {}};
    if (echec.isEmpty())
        for (const Estimation& estimation : e)
            t.estimations.push_back(textesestimation(estimation, locale));
    return t;
}

} // namespace

TextesEstimation textesestimation(const Estimation& e, const QLocale& locale) {
    const auto chiffres = [&](double v) { return chiffresselonerreur(v, e.erreurtype); };
    const QString bas = textenombre(e.bas, chiffres(e.bas), locale);
    const QString haut = textenombre(e.haut, chiffres(e.haut), locale);
    QString intervalle;
    if (e.basouvert && e.hautouvert)
        intervalle = QStringLiteral("ouvert des deux côtés");
    else if (e.hautouvert)
        intervalle = QStringLiteral("≥ %1 (ouvert)").arg(bas);
    else if (e.basouvert)
        intervalle = QStringLiteral("≤ %1 (ouvert)").arg(haut);
    else
        intervalle = QStringLiteral("%1 à %2").arg(bas, haut);
    return {textenombre(e.valeur, chiffres(e.valeur), locale), texteerreur(e.erreurtype, locale),
            intervalle};
}

QString textelineaire(const EstimationLineaire& e, bool km, const QLocale& locale) {
    if (!e.estimationvalide)
        return QStringLiteral("—");
    return textenombre(km ? e.Km : e.Vm, 4, locale);
}

QString texteretenus(const Analyse& a, int lignesignorees, int collageignore) {
    const int retenus = int(a.retenus.points.size());
    QString t = retenus == 0 ? QStringLiteral("Aucun point retenu.")
                             : pluriel(retenus, "1 point retenu.", "%1 points retenus.");
    if (a.retenus.ecartes > 0)
        t += ecartes(a.retenus);
    if (lignesignorees > 0)
        t += pluriel(lignesignorees, " 1 ligne du tableau n'est pas deux nombres : ignorée.",
                     " %1 lignes du tableau ne sont pas deux nombres : ignorées.");
    if (collageignore > 0)
        t += pluriel(collageignore, " 1 ligne collée n'était pas deux nombres.",
                     " %1 lignes collées n'étaient pas deux nombres.");
    return t;
}

TextesAnalyse textesanalyse(const Analyse& a, int lignesignorees, int collageignore,
                            const QLocale& locale) {
    TextesAnalyse t;
    t.retenus = texteretenus(a, lignesignorees, collageignore);
    const AjustementMichaelis& mm = a.michaelis;
    t.michaelis = textesajustement(texteechec(mm), {mm.Km, mm.Vm}, locale);
    if (mm.etat == EtatAjustement::reussi)
        t.ecart =
            QStringLiteral("Écart-type résiduel : %1 g/l/s").arg(texteerreur(mm.ecarttype, locale));
    for (size_t l = 0; l < a.lineaires.size(); ++l)
        t.lineaires[l] = {textelineaire(a.lineaires[l], true, locale),
                          textelineaire(a.lineaires[l], false, locale)};
    const AjustementHill& h = a.hill;
    t.hill = textesajustement(texteechec(h), {h.nH, h.K05, h.Vm}, locale);
    if (h.etat == EtatAjustement::reussi)
        t.sigmoide = a.sigmoide() ? QStringLiteral("nH > 1 : courbe sigmoïde, enzyme allostérique.")
                                  : QStringLiteral("nH proche de 1 : pas de sigmoïde.");
    return t;
}

} // namespace orvane
