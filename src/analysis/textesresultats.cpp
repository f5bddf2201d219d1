// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesresultats.h"

#include <QCoreApplication>

namespace orvane {

namespace {

// Looks the text up in the "textesresultats" context, the same context as every QT_TRANSLATE_NOOP
// mark in this file, so that the marked source strings match the entries the translator wrote.
QString traduit(const char* francais) {
    return QCoreApplication::translate("textesresultats", francais);
}

// `un` and `plusieurs` are marked for translation in this file's context.
QString pluriel(int n, const char* un, const char* plusieurs) {
    // One takes the singular text as it is. Any other count, zero included, fills %1 of the plural
    // text, so 0 would read "0 points". That is why texteretenus writes "Aucun point retenu."
    // itself.
    return n == 1 ? traduit(un) : traduit(plusieurs).arg(n);
}

// r.ecartes counts every point left out and r.horsplage counts the ones outside the range, so the
// rest are zero or negative. Each result starts with a space because it is appended to the
// sentence before it. For example, ecartes 5 and horsplage 2 gives " 5 points écartés : 3 nuls ou
// négatifs, 2 hors de … à …".
QString ecartes(const PointsRetenus& r) {
    const int nonpositifs = r.ecartes - r.horsplage;
    // The range is written from textepuissance(-100) and textepuissance(100) and shared by both
    // branches that mention values outside it.
    const QString plage = QCoreApplication::translate("textesresultats", "hors de %1 à %2")
                              .arg(textepuissance(-100), textepuissance(100));
    // Only zero or negative points: one sentence, with no range.
    if (r.horsplage == 0)
        return pluriel(
            nonpositifs,
            QT_TRANSLATE_NOOP("textesresultats",
                              " 1 point écarté : substrat ou vitesse nul ou négatif."),
            QT_TRANSLATE_NOOP("textesresultats",
                              " %1 points écartés : substrat ou vitesse nul ou négatif."));
    // Only points outside the range: the count, then the range.
    if (nonpositifs == 0)
        return pluriel(r.horsplage,
                       QT_TRANSLATE_NOOP("textesresultats", " 1 point écarté : valeur "),
                       QT_TRANSLATE_NOOP("textesresultats", " %1 points écartés : valeur ")) +
               plage + QLatin1Char('.');
    // Both kinds: the total first, then each kind with its own count.
    return QCoreApplication::translate("textesresultats", " %1 points écartés : ").arg(r.ecartes) +
           pluriel(nonpositifs, QT_TRANSLATE_NOOP("textesresultats", "1 nul ou négatif, "),
                   QT_TRANSLATE_NOOP("textesresultats", "%1 nuls ou négatifs, ")) +
           QString::number(r.horsplage) + QLatin1Char(' ') + plage + QLatin1Char('.');
}

// Rows are built only when echec is empty, so a failed fit carries its message and no rows. The
// rows follow the order of e, which callers give as Km, Vm or nH, K0,5, Vm.
TextesAjustement textesajustement(const QString& echec, std::initializer_list<Estimation> e,
                                  const QLocale& locale) {
    TextesAjustement t{echec, {}};
    if (echec.isEmpty())
        for (const Estimation& estimation : e)
            t.estimations.push_back(textesestimation(estimation, locale));
    return t;
}

} // namespace

// Both bounds take their digit count from chiffresselonerreur with the parameter's standard error,
// so the interval is written to the same precision as the value.
TextesEstimation textesestimation(const Estimation& e, const QLocale& locale, Lecteur l) {
    const auto chiffres = [&](double v) { return chiffresselonerreur(v, e.erreurtype); };
    const QString bas = textenombre(e.bas, chiffres(e.bas), locale);
    const QString haut = textenombre(e.haut, chiffres(e.haut), locale);
    QString intervalle;
    // With both sides open there is no bound to write. With one side open, only the closed bound
    // appears.
    if (e.basouvert && e.hautouvert)
        intervalle = pour(l, "textesresultats",
                          QT_TRANSLATE_NOOP("textesresultats", "ouvert des deux côtés"));
    else if (e.hautouvert)
        intervalle =
            pour(l, "textesresultats", QT_TRANSLATE_NOOP("textesresultats", "≥ %1 (ouvert)"))
                .arg(bas);
    else if (e.basouvert)
        intervalle =
            pour(l, "textesresultats", QT_TRANSLATE_NOOP("textesresultats", "≤ %1 (ouvert)"))
                .arg(haut);
    else
        intervalle = pour(l, "textesresultats", QT_TRANSLATE_NOOP("textesresultats", "%1 à %2"))
                         .arg(bas, haut);
    return {textevaleur(e, locale), texteerreur(e.erreurtype, locale), intervalle};
}

QString textevaleur(const Estimation& e, const QLocale& locale) {
    return textenombre(e.valeur, chiffresselonerreur(e.valeur, e.erreurtype), locale);
}

// The value is written with the fixed precision argument 4, as the straight lines carry no
// standard error here.
QString textelineaire(const EstimationLineaire& e, bool km, const QLocale& locale) {
    if (!e.estimationvalide)
        return QStringLiteral("—");
    return textenombre(km ? e.Km : e.Vm, 4, locale);
}

// Sentences are appended in a fixed order: kept points, left-out points, table rows that are not
// two numbers, then pasted lines that are not two numbers. Each added part begins with its own
// space.
QString texteretenus(const Analyse& a, int lignesignorees, int collageignore) {
    const int retenus = int(a.retenus.points.size());
    QString t = retenus == 0
                    ? QCoreApplication::translate("textesresultats", "Aucun point retenu.")
                    : pluriel(retenus, QT_TRANSLATE_NOOP("textesresultats", "1 point retenu."),
                              QT_TRANSLATE_NOOP("textesresultats", "%1 points retenus."));
    if (a.retenus.ecartes > 0)
        t += ecartes(a.retenus);
    if (lignesignorees > 0)
        t += pluriel(
            lignesignorees,
            QT_TRANSLATE_NOOP("textesresultats",
                              " 1 ligne du tableau n'est pas deux nombres : ignorée."),
            QT_TRANSLATE_NOOP("textesresultats",
                              " %1 lignes du tableau ne sont pas deux nombres : ignorées."));
    if (collageignore > 0)
        t += pluriel(
            collageignore,
            QT_TRANSLATE_NOOP("textesresultats", " 1 ligne collée n'était pas deux nombres."),
            QT_TRANSLATE_NOOP("textesresultats", " %1 lignes collées n'étaient pas deux nombres."));
    return t;
}

TextesAnalyse textesanalyse(const Analyse& a, int lignesignorees, int collageignore,
                            const QLocale& locale) {
    TextesAnalyse t;
    t.retenus = texteretenus(a, lignesignorees, collageignore);
    const AjustementMichaelis& mm = a.michaelis;
    // The order {Km, Vm} fixes the row order that TextesAnalyse::michaelis documents.
    t.michaelis = textesajustement(texteechec(mm), {mm.Km, mm.Vm}, locale);
    // The residual standard deviation is written only when the fit succeeded; otherwise t.ecart
    // stays empty.
    if (mm.etat == EtatAjustement::reussi)
        t.ecart = QCoreApplication::translate("textesresultats", "Écart-type résiduel : %1 g/l/s")
                      .arg(texteerreur(mm.ecarttype, locale));
    // Each entry of t.lineaires holds Km first and Vm second, at the same index as a.lineaires.
    for (size_t l = 0; l < a.lineaires.size(); ++l)
        t.lineaires[l] = {textelineaire(a.lineaires[l], true, locale),
                          textelineaire(a.lineaires[l], false, locale)};
    const AjustementHill& h = a.hill;
    t.hill = textesajustement(texteechec(h), {h.nH, h.K05, h.Vm}, locale);
    // What the interval of nH shows, not its value alone: below 1, binding gets harder as sites
    // fill, or sites differ in affinity.
    if (h.etat == EtatAjustement::reussi)
        t.sigmoide = traduit(
            a.cooperativite() > 0
                ? QT_TRANSLATE_NOOP("textesresultats",
                                    "nH > 1 : courbe sigmoïde, enzyme allostérique.")
            : a.cooperativite() < 0
                ? QT_TRANSLATE_NOOP("textesresultats",
                                    "nH < 1 : coopérativité négative, ou sites non équivalents.")
                : QT_TRANSLATE_NOOP("textesresultats",
                                    "nH compatible avec 1 : pas de sigmoïde décelable."));
    return t;
}

} // namespace orvane
