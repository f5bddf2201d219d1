// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesbalayages.h"

#include "analysis/nombreslisibles.h"
#include "analysis/textesresultats.h"

#include <QCoreApplication>
#include <cmath>

namespace orvane {

namespace {

QString pourcentage(double fraction) {
    // Rounds half away from zero, so 0.6 gives "60" and 0.125 gives "13".
    return QString::number(std::lround(100 * fraction));
}

} // namespace

QString textepointsbalayage(int points, int lignesignorees, int collageignore) {
    // Zero and one get their own sentences, not a count put into "%1 points".
    QString t = points == 0 ? QCoreApplication::translate("textesbalayages", "Aucun point.")
                : points == 1
                    ? QCoreApplication::translate("textesbalayages", "1 point.")
                    : QCoreApplication::translate("textesbalayages", "%1 points.").arg(points);
    // The singular and plural are chosen here by the count. Nothing is added when the count is 0
    // or below.
    if (lignesignorees == 1)
        t += QCoreApplication::translate("textesbalayages",
                                         " 1 ligne du tableau n'est pas deux nombres : ignorée.");
    else if (lignesignorees > 1)
        t += QCoreApplication::translate(
                 "textesbalayages", " %1 lignes du tableau ne sont pas deux nombres : ignorées.")
                 .arg(lignesignorees);
    // The paste count follows the table count, each only when it is positive.
    if (collageignore == 1)
        t += QCoreApplication::translate("textesbalayages",
                                         " 1 ligne collée n'était pas deux nombres.");
    else if (collageignore > 1)
        t += QCoreApplication::translate("textesbalayages",
                                         " %1 lignes collées n'étaient pas deux nombres.")
                 .arg(collageignore);
    return t;
}

QString texteechecpic(const AjustementPic& a, double fraction, Lecteur l) {
    switch (a.etat) {
    case EtatAjustement::reussi:
        return {};
    case EtatAjustement::troppeudepoints:
        return pour(l, "textesbalayages",
                    QT_TRANSLATE_NOOP(
                        "textesbalayages",
                        "Trop peu de points autour du maximum : il en faut au moins %1 "
                        "au-dessus de %2 % de la plus grande vitesse."))
            .arg(pointsminimumpic)
            .arg(pourcentage(fraction));
    case EtatAjustement::vitessesnulles:
        return pour(l, "textesbalayages",
                    QT_TRANSLATE_NOOP("textesbalayages",
                                      "Aucune vitesse n'est positive : il n'y a rien à ajuster."));
    // These two states leave the switch and share the last message, as would any value not listed.
    case EtatAjustement::nondetermine:
    case EtatAjustement::nonconvergence:
        break;
    }
    return pour(
        l, "textesbalayages",
        QT_TRANSLATE_NOOP("textesbalayages",
                          "Ces points ne déterminent pas de sommet : le maximum est au bord des "
                          "points ou la courbe n'a pas de pic."));
}

QString texteechecarrhenius(const Arrhenius& a, Lecteur l) {
    // There is no message for a line that is not valid (the range message covers it) or for one
    // that determines Ea. Only a valid but undetermined line is explained.
    if (!a.valide() || a.determinee())
        return {};
    // The test is written negated, so a NaN error or value fails it and gets the error message.
    // With `limiteerreurrelative` at 1, for example, Ea 50 with error 60 fails. An undetermined
    // line whose error passes gets the overflow message.
    const bool erreur = !(a.Ea.erreurtype <= limiteerreurrelative * std::abs(a.Ea.valeur));
    return erreur ? pour(l, "textesbalayages",
                         QT_TRANSLATE_NOOP("textesbalayages",
                                           "Ces points ne déterminent pas Ea ni Q10 : l'erreur "
                                           "type de Ea dépasse sa valeur. Une plage de "
                                           "températures plus large les déterminerait."))
                  : pour(l, "textesbalayages",
                         QT_TRANSLATE_NOOP("textesbalayages",
                                           "Ces points ne déterminent pas Ea ni Q10 : leurs "
                                           "valeurs dépassent ce qu'un nombre peut tenir."));
}

QString texteresultat(const QString& nom, const Estimation& e, const QString& u,
                      const QLocale& locale) {
    const TextesEstimation t = textesestimation(e, locale);
    // The unit goes right after the value with no space, so callers pass it with its own leading
    // space (" °C") or empty.
    return QCoreApplication::translate("textesbalayages",
                                       "%1 : %2%3 ; erreur type %4 ; IC 95 % : %5")
        .arg(nom, t.valeur, u, t.erreur, t.intervalle);
}

TextesPic textespic(const AjustementPic& a, double fraction, const QString& grandeur,
                    const QString& unite, const QLocale& locale) {
    TextesPic t;
    // A failure fills only `echec`, and the other lines stay empty.
    t.echec = texteechecpic(a, fraction);
    if (!t.echec.isEmpty())
        return t;
    // A flat top is checked before a plateau and gives only its range to three digits, with no
    // interval lines.
    if (a.plat) {
        t.optimum = QCoreApplication::translate(
                        "textesbalayages",
                        "%1 : sommet trop plat pour être situé ; activité à moins de deux "
                        "écarts-types du maximum de %2 à %3%4")
                        .arg(grandeur, textenombre(a.plat->debut, 3, locale),
                             textenombre(a.plat->fin, 3, locale), unite);
        return t;
    }
    // A single optimum fills only `optimum`. Its value is `a.debut`, and `debut` and `fin` stay
    // empty.
    if (!a.plateau()) {
        t.optimum = texteresultat(grandeur, a.debut, unite, locale);
        return t;
    }
    // Each end of the plateau is written to the precision of its own error.
    const auto chiffres = [&](const Estimation& e) {
        return textenombre(e.valeur, chiffresselonerreur(e.valeur, e.erreurtype), locale);
    };
    t.optimum = QCoreApplication::translate("textesbalayages", "%1 : plateau de %2 à %3%4")
                    .arg(grandeur, chiffres(a.debut), chiffres(*a.fin), unite);
    t.debut = texteresultat(QCoreApplication::translate("textesbalayages", "Début du plateau"),
                            a.debut, unite, locale);
    t.fin = texteresultat(QCoreApplication::translate("textesbalayages", "Fin du plateau"), *a.fin,
                          unite, locale);
    return t;
}

TextesTemperature textestemperature(const AnalyseTemperature& a, int lignesignorees,
                                    int collageignore, const QLocale& locale) {
    TextesTemperature t;
    t.points = textepointsbalayage(int(a.points.size()), lignesignorees, collageignore);
    t.pic = textespic(a.pic, fractionpictemperature,
                      QCoreApplication::translate("textesbalayages", "Optimum"),
                      QStringLiteral(" °C"), locale);
    const Arrhenius& r = a.arrhenius;
    if (!r.valide()) {
        // Without a peak there is no default range, and the peak's message says why.
        const bool plagedemandee =
            a.pic.etat == EtatAjustement::reussi || r.plage.max > r.plage.min;
        // With neither a peak nor a range, no range line is written, because the peak's message
        // already says why.
        t.plage = !plagedemandee ? QString()
                                 : QCoreApplication::translate(
                                       "textesbalayages",
                                       "Trop peu de points de vitesse positive dans la plage "
                                       "d'Arrhenius : il en faut au moins %1.")
                                       .arg(pointsminimumdroite);
        return t;
    }
    t.plage =
        QCoreApplication::translate("textesbalayages",
                                    "Droite d'Arrhenius (ln v = f(1/T)) de %1 à %2 °C : %3 points, "
                                    "R² = %4")
            .arg(locale.toString(r.tbas), locale.toString(r.thaut))
            .arg(r.utilises.size() + r.nonpositifs.size())
            .arg(textenombre(r.droite.r2, 4, locale));
    // A non-empty explanation takes the place of the Ea line, and Q10 stays empty.
    t.Ea = texteechecarrhenius(r);
    if (!t.Ea.isEmpty())
        return t;
    t.Ea = texteresultat(QStringLiteral("Ea"), r.Ea, QStringLiteral(" kJ/mol"), locale);
    t.Q10 = texteresultat(QStringLiteral("Q10"), r.Q10, QString(), locale);
    return t;
}

TextesPh textesph(const AnalysePh& a, int lignesignorees, int collageignore,
                  const QLocale& locale) {
    TextesPh t;
    t.points = textepointsbalayage(int(a.points.size()), lignesignorees, collageignore);
    // The pH optimum has no unit.
    t.pic =
        textespic(a.pic, fractionpicph,
                  QCoreApplication::translate("textesbalayages", "pH optimal"), QString(), locale);
    // The half-activity line is written only when the analysis found such a range.
    if (a.demiactivite)
        t.demiactivite =
            QCoreApplication::translate(
                "textesbalayages", "Activité au-dessus de la moitié du maximum : de pH %1 à pH %2")
                .arg(textenombre(a.demiactivite->min, 3, locale),
                     textenombre(a.demiactivite->max, 3, locale));
    return t;
}

TextesEnzyme textesenzyme(const AnalyseEnzyme& a, int lignesignorees, int collageignore,
                          const QLocale& locale) {
    TextesEnzyme t;
    t.points = textepointsbalayage(int(a.points.size()), lignesignorees, collageignore);
    const DroiteAjustee& d = a.droite;
    // Without a valid line, only `points` and `echec` are filled.
    if (!d.valide) {
        t.echec = QCoreApplication::translate(
                      "textesbalayages",
                      "Trop peu de points : il en faut au moins %1, pour au moins deux "
                      "quantités d'enzyme.")
                      .arg(pointsminimumdroite);
        return t;
    }
    t.pente =
        texteresultat(QCoreApplication::translate("textesbalayages", "Pente"), d.pente,
                      QCoreApplication::translate("textesbalayages", " g/l/s par UA"), locale);
    t.ordonnee =
        texteresultat(QCoreApplication::translate("textesbalayages", "Ordonnée à l'origine"),
                      d.ordonnee, QStringLiteral(" g/l/s"), locale);
    // R² is written to four digits.
    t.r2 = QStringLiteral("R² = %1").arg(textenombre(d.r2, 4, locale));
    const TestSuites& s = a.suites;
    t.suites = QCoreApplication::translate(
                   "textesbalayages", "Test des suites : %1 suites de résidus (%2 au-dessus, %3 "
                                      "au-dessous de la droite), p = %4")
                   .arg(s.suites)
                   .arg(s.positifs)
                   .arg(s.negatifs)
                   .arg(textenombre(s.p, 2, locale));
    // The threshold is written once and used by the two verdicts that cite it.
    const QString seuil = textenombre(seuilsuites, 2, locale);
    // The four reasons each set a verdict. A value not listed leaves it empty.
    switch (a.raison) {
    case RaisonNonProportionnelle::aucune:
        t.verdict = QCoreApplication::translate(
            "textesbalayages",
            "Vitesse compatible avec une proportionnalité à l'enzyme : l'IC 97,5 % de "
            "l'ordonnée à l'origine contient 0 et les résidus n'ont pas de tendance.");
        break;
    case RaisonNonProportionnelle::ordonnee:
        t.verdict = QCoreApplication::translate(
            "textesbalayages", "Vitesse non proportionnelle à l'enzyme : l'IC 97,5 % de "
                               "l'ordonnée à l'origine ne contient pas 0.");
        break;
    case RaisonNonProportionnelle::tendance:
        t.verdict =
            QCoreApplication::translate(
                "textesbalayages", "Vitesse non proportionnelle à l'enzyme : les résidus restent "
                                   "du même côté de la droite par longues suites (p < %1).")
                .arg(seuil);
        break;
    case RaisonNonProportionnelle::lesdeux:
        t.verdict =
            QCoreApplication::translate("textesbalayages",
                                        "Vitesse non proportionnelle à l'enzyme : l'IC 97,5 % de "
                                        "l'ordonnée à l'origine ne contient pas 0, et les résidus "
                                        "restent du même côté par longues suites (p < %1).")
                .arg(seuil);
        break;
    }
    return t;
}

} // namespace orvane
