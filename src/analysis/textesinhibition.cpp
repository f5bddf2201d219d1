// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesinhibition.h"

#include "analysis/textesresultats.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The translation context of this file is fixed here for texts given through the reader `l`.
QString pourlecteur(Lecteur l, const char* francais) {
    return pour(l, "textesinhibition", francais);
}

// Translates straight into the interface's language, for the reasons appended to the counts.
QString traduit(const char* francais) {
    return QCoreApplication::translate("textesinhibition", francais);
}

// Beyond this many times the tubes, a study is better made anew with larger quantities.
constexpr double tubesraisonnables = 10;

} // namespace

QString texteclasse(ClasseInhibition c, Lecteur l) {
    switch (c) {
    case ClasseInhibition::competitive:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "compétitive"));
    case ClasseInhibition::noncompetitive:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "non compétitive"));
    case ClasseInhibition::incompetitive:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "incompétitive"));
    case ClasseInhibition::mixte:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "mixte"));
    // `indeterminee` leaves the switch, so it and any value not listed read "indéterminé".
    case ClasseInhibition::indeterminee:
        break;
    }
    return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "indéterminé"));
}

QString texterefus(RefusInhibition r, Lecteur l) {
    switch (r) {
    case RefusInhibition::aucun:
        return {};
    case RefusInhibition::unniveau:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition",
                                 "Il faut au moins deux quantités d'inhibiteur, dont 0."));
    case RefusInhibition::sanszero:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition",
                                 "Il faut une expérience sans inhibiteur (quantité 0)."));
    case RefusInhibition::sigmoide:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition",
                                 "Courbes sigmoïdes (nH > 1) : ces modèles supposent une cinétique "
                                 "de Michaelis-Menten."));
    // `sanszerofit` leaves the switch and gets the message about the curve without inhibitor.
    case RefusInhibition::sanszerofit:
        break;
    }
    return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition",
                                            "La courbe sans inhibiteur ne donne ni Km ni Vm."));
}

QString texteverdict(const EtudeInhibition& e, Lecteur l) {
    // A refusal replaces the type line with its reason.
    if (e.refus != RefusInhibition::aucun)
        return texterefus(e.refus, l);
    return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Type d'inhibition : ")) +
           texteclasse(e.classe, l);
}

QString textechangement(const EtudeInhibition& e, Lecteur l) {
    // A refused study gives no change line, since the verdict already says why.
    if (e.refus != RefusInhibition::aucun)
        return {};
    const auto km = [l](Tendance t) {
        switch (t) {
        case Tendance::hausse:
            return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Km apparent augmente"));
        case Tendance::baisse:
            return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Km apparent diminue"));
        case Tendance::inchangee:
            // The test rules out a doubling or a vanishing, not every change.
            return pourlecteur(
                l, QT_TRANSLATE_NOOP("textesinhibition", "Km apparent : sans variation décelable"));
        case Tendance::indeterminee:
            break;
        }
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Km apparent incertain"));
    };
    const auto vm = [l](Tendance t) {
        switch (t) {
        case Tendance::hausse:
            return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Vm augmente"));
        case Tendance::baisse:
            return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Vm diminue"));
        case Tendance::inchangee:
            return pourlecteur(
                l, QT_TRANSLATE_NOOP("textesinhibition", "Vm : sans variation décelable"));
        case Tendance::indeterminee:
            break;
        }
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Vm incertaine"));
    };
    // The Km trend comes first, then the Vm trend, joined by a comma.
    QString t = km(e.km.tendance) + QStringLiteral(", ") + vm(e.vm.tendance);
    // An incompetitive verdict adds that Km and Vm change in the same proportion.
    if (e.classe == ClasseInhibition::incompetitive)
        t += pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", ", dans la même proportion"));
    return t;
}

namespace {

// Ki and Ki' stay as symbols and are not translated. `aucune`, or any value not listed, gives an
// empty name.
QString nomconstante(GenreConstante g, Lecteur l) {
    switch (g) {
    case GenreConstante::ki:
        return QStringLiteral("Ki");
    case GenreConstante::kiprime:
        return QStringLiteral("Ki'");
    case GenreConstante::demivm:
        return pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition", "Quantité qui divise Vm par deux"));
    case GenreConstante::aucune:
        break;
    }
    return {};
}

// Every constant shown is a quantity of inhibitor, in the sliders' arbitrary units.
QString constante(GenreConstante g, const Estimation& e, const QLocale& locale, Lecteur l) {
    // The value and the interval are written for the same reader `l`.
    const TextesEstimation t = textesestimation(e, locale, l);
    return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "%1 = %2 u.a. (IC 95 % : %3)"))
        .arg(nomconstante(g, l), t.valeur, t.intervalle);
}

// For an undetermined verdict, which change is in doubt and what would decide it: "Changement
// de Km pas sûr (IC 1,5 fois trop large) : environ 3 fois plus de tubes."; empty otherwise.
QString texteindecision(const EtudeInhibition& e, const QLocale& locale, Lecteur l) {
    const Indecision& d = e.indecision;
    // A refused study gives no advice, since the verdict line already holds the refusal.
    if (e.refus != RefusInhibition::aucun)
        return {};
    // Only the `incertaine` case builds the detailed sentence below. `aucune` gives nothing, and
    // the other two cases get fixed sentences.
    switch (d.raison) {
    case RaisonIndecision::aucune:
        return {};
    case RaisonIndecision::sanseffet:
        return pourlecteur(l,
                           QT_TRANSLATE_NOOP("textesinhibition",
                                             "Aucun changement décelable de Km ni de Vm : "
                                             "essayez des quantités d'inhibiteur plus grandes."));
    case RaisonIndecision::horsclasses:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition",
                                                "Ces changements ne sont ceux d'aucun des quatre "
                                                "types d'inhibition."));
    case RaisonIndecision::incertaine:
        break;
    }
    QString t;
    // The sentence names which change is in doubt: Km, Vm, both, or neither flagged.
    if (d.km && d.vm)
        t = pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition", "Changements de Km et de Vm pas sûrs"));
    else if (d.km)
        t = pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Changement de Km pas sûr"));
    else if (d.vm)
        t = pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Changement de Vm pas sûr"));
    else
        t = pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Changement de Km/Vm pas sûr"));
    // The tubes it takes grow as the square of how much the interval must narrow.
    const bool mesure = std::isfinite(d.largeur);
    // The width is rounded up to one decimal, so 1.42 reads "1,5". An infinite width gets no
    // factor.
    if (mesure)
        t += pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", " (IC %1 fois trop large)"))
                 .arg(locale.toString(std::ceil(d.largeur * 10) / 10, 'f', 1));
    // For example, a width of 1.5 squares to 2.25 and is rounded up to 3 times the tubes.
    const double tubes = std::ceil(d.largeur * d.largeur);
    // Advice goes in this order: too few levels, then weak velocities, then more tubes only when
    // that factor is finite and at most ten. Anything else asks for larger quantities.
    if (d.peudeniveaux)
        t += pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition", " : ajoutez des quantités d'inhibiteur."));
    else if (d.vitessesfaibles)
        t += pourlecteur(
            l, QT_TRANSLATE_NOOP("textesinhibition",
                                 " : plus d'enzyme ou un bain plus proche de l'optimum."));
    else if (mesure && tubes <= tubesraisonnables)
        t += pourlecteur(l,
                         QT_TRANSLATE_NOOP("textesinhibition", " : environ %1 fois plus de tubes."))
                 .arg(locale.toString(tubes, 'f', 0));
    else
        t += pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition",
                                              " : des quantités d'inhibiteur plus grandes."));
    return t;
}

} // namespace

bool extrapolee(const EtudeInhibition& e) {
    // Only the quantity that halves Vm can lie outside the levels, and a study with no levels is
    // never extrapolated.
    if (e.constante.genre != GenreConstante::demivm || e.niveaux.empty())
        return false;
    const double i = e.constante.valeur.valeur;
    // The first and last levels stand for the lowest and highest quantity. With levels 0 to 4
    // u.a., a constant of 6 is extrapolated.
    return i < e.niveaux.front().quantite || i > e.niveaux.back().quantite;
}

QString texteconstante(const EtudeInhibition& e, const QLocale& locale, Lecteur l) {
    const ConstanteInhibition& c = e.constante;
    // With no constant, the indecision text takes its place, and it may be empty.
    if (c.genre == GenreConstante::aucune)
        return texteindecision(e, locale, l);
    QString t = constante(c.genre, c.valeur, locale, l);
    if (extrapolee(e))
        t += pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", " (extrapolée)"));
    // A second constant is appended after a semicolon when the study gives one.
    if (c.genre2 != GenreConstante::aucune)
        t += QStringLiteral(" ; ") + constante(c.genre2, c.valeur2, locale, l);
    return t;
}

QString texteki(const std::optional<ConstanteKi>& k, const QLocale& locale) {
    // With no constant, the cell shows a dash.
    if (!k)
        return QStringLiteral("—");
    // A constant that is not finite means the inhibitor has no action.
    if (!k->fini)
        return QCoreApplication::translate("textesinhibition", "aucune action");
    // The digits of the verdict's line, which shows the same constant.
    const TextesEstimation t = textesestimation(k->ki, locale);
    // The value and its interval go on two lines of the cell.
    return t.valeur + QLatin1Char('\n') + t.intervalle;
}

QString textemodele(ModeleInhibition m, Lecteur l) {
    switch (m) {
    case ModeleInhibition::competitif:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Compétitif"));
    case ModeleInhibition::incompetitif:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Incompétitif"));
    case ModeleInhibition::noncompetitif:
        return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Non compétitif"));
    // `mixte` leaves the switch, so it and any value not listed read "Mixte".
    case ModeleInhibition::mixte:
        break;
    }
    return pourlecteur(l, QT_TRANSLATE_NOOP("textesinhibition", "Mixte"));
}

QString textetousmauvais(const EtudeInhibition& e, Lecteur l) {
    // The sentence appears only for a study that is not refused and whose four models all fail.
    if (e.refus != RefusInhibition::aucun || !e.modeles.tousmauvais)
        return {};
    return pourlecteur(
        l, QT_TRANSLATE_NOOP("textesinhibition",
                             "Aucun des quatre modèles ne décrit ces points ; le type vient des "
                             "droites de Km et Vm apparents."));
}

QString texteretenusinhibition(const EtudeInhibition& e, int lignesillisibles) {
    // The count and its words in the plural form of the interface's language (French takes
    // the singular for 0 and 1, English for 1 only), from its catalogue.
    const auto nombre = [](int n, const char* texte) {
        // `n` picks the plural form from the catalogue and fills %n.
        return QCoreApplication::translate("textesinhibition", texte, nullptr, n);
    };
    // Retained and discarded points are summed over every level.
    int retenus = 0, ecartes = 0;
    for (const NiveauInhibition& n : e.niveaux) {
        retenus += int(n.retenus.points.size());
        ecartes += n.retenus.ecartes;
    }
    // Points whose inhibitor quantity `quantiteretenue` rejects are counted over all of
    // `e.points`, not per level.
    const auto negatives = std::count_if(e.points.begin(), e.points.end(),
                                         [](const auto& p) { return !quantiteretenue(p.i); });
    QString t = nombre(retenus, QT_TRANSLATE_N_NOOP("textesinhibition", "%n points retenus")) +
                QCoreApplication::translate("textesinhibition", " à ") +
                nombre(int(e.niveaux.size()),
                       QT_TRANSLATE_N_NOOP("textesinhibition", "%n quantités d'inhibiteur")) +
                QLatin1Char('.');
    // Each reason its own count.
    const auto ecartespour = [&](int n, const char* raison) {
        // A reason with no points adds nothing.
        if (n > 0)
            t += QLatin1Char(' ') +
                 nombre(n, QT_TRANSLATE_N_NOOP("textesinhibition", "%n points écartés")) +
                 traduit(raison);
    };
    ecartespour(ecartes, QT_TRANSLATE_NOOP("textesinhibition",
                                           " : substrat ou vitesse nul, négatif ou hors plage."));
    ecartespour(int(negatives),
                QT_TRANSLATE_NOOP("textesinhibition", " : quantité d'inhibiteur négative."));
    // Lines that could not be read are reported last, only when there are any.
    if (lignesillisibles > 0)
        t += QLatin1Char(' ') +
             nombre(lignesillisibles,
                    QT_TRANSLATE_N_NOOP("textesinhibition", "%n lignes ne sont pas")) +
             QCoreApplication::translate("textesinhibition", " trois nombres.");
    return t;
}

QString textepente(const Replot& r, ConstanteApparente c, const QLocale& locale) {
    // Without a valid line, only a dash stands for the slope.
    if (!r.droitevalide)
        return QCoreApplication::translate("textesinhibition", "pente : —");
    // Each bound to the precision of the slope's error, written alike.
    const double reference = std::max(std::abs(r.pente.bas), std::abs(r.pente.haut));
    const int chiffres = chiffresselonerreur(reference, r.pente.erreurtype);
    // The constant's unit per unit of inhibitor.
    const QString unite = c == ConstanteApparente::km
                              ? QCoreApplication::translate("textesinhibition", "g/l/u.a.")
                              : QCoreApplication::translate("textesinhibition", "g/l/s/u.a.");
    // The four strings fill %1 to %4 in order, so the unit, given fourth, lands at %4 right after
    // the value.
    return QCoreApplication::translate("textesinhibition", "pente %1 %4 (IC 99 % : %2 à %3)")
        .arg(textenombre(r.pente.valeur, chiffres, locale, reference),
             textenombre(r.pente.bas, chiffres, locale, reference),
             textenombre(r.pente.haut, chiffres, locale, reference), unite);
}

} // namespace orvane
