// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesinhibition.h"

#include "analysis/textesresultats.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QString texteclasse(ClasseInhibition c) {
    switch (c) {
    case ClasseInhibition::competitive:
        return QStringLiteral("compétitive");
    case ClasseInhibition::noncompetitive:
        return QStringLiteral("non compétitive");
    case ClasseInhibition::incompetitive:
        return QStringLiteral("incompétitive");
    case ClasseInhibition::mixte:
        return QStringLiteral("mixte");
    case ClasseInhibition::indeterminee:
        break;
    }
    return QStringLiteral("indéterminé");
}

QString texterefus(RefusInhibition r) {
    switch (r) {
    case RefusInhibition::aucun:
        return {};
    case RefusInhibition::unniveau:
        return QStringLiteral("Il faut au moins deux quantités d'inhibiteur, dont 0.");
    case RefusInhibition::sanszero:
        return QStringLiteral("Il faut une expérience sans inhibiteur (quantité 0).");
    case RefusInhibition::sigmoide:
        return QStringLiteral("Courbes sigmoïdes (nH > 1) : ces modèles supposent une cinétique "
                              "de Michaelis-Menten.");
    case RefusInhibition::sanszerofit:
        break;
    }
    return QStringLiteral("La courbe sans inhibiteur ne donne ni Km ni Vm.");
}

QString texteverdict(const EtudeInhibition& e) {
    if (e.refus != RefusInhibition::aucun)
        return texterefus(e.refus);
    return QStringLiteral("Type d'inhibition : ") + texteclasse(e.classe);
}

QString textechangement(const EtudeInhibition& e) {
    if (e.refus != RefusInhibition::aucun)
        return {};
    const auto km = [](Tendance t) {
        switch (t) {
        case Tendance::hausse:
            return QStringLiteral("Km apparent augmente");
        case Tendance::baisse:
            return QStringLiteral("Km apparent diminue");
        case Tendance::inchangee:
            return QStringLiteral("Km apparent inchangé");
        case Tendance::indeterminee:
            break;
        }
        return QStringLiteral("Km apparent incertain");
    };
    const auto vm = [](Tendance t) {
        switch (t) {
        case Tendance::hausse:
            return QStringLiteral("Vm augmente");
        case Tendance::baisse:
            return QStringLiteral("Vm diminue");
        case Tendance::inchangee:
            return QStringLiteral("Vm inchangée");
        case Tendance::indeterminee:
            break;
        }
        return QStringLiteral("Vm incertaine");
    };
    QString t = km(e.km.tendance) + QStringLiteral(", ") + vm(e.vm.tendance);
    if (e.classe == ClasseInhibition::incompetitive)
        t += QStringLiteral(", dans la même proportion");
    return t;
}

namespace {

QString nomconstante(GenreConstante g) {
    switch (g) {
    case GenreConstante::ki:
        return QStringLiteral("Ki");
    case GenreConstante::kiprime:
        return QStringLiteral("Ki'");
    case GenreConstante::demivm:
        return QStringLiteral("Quantité qui divise Vm par deux");
    case GenreConstante::aucune:
        break;
    }
    return {};
}

QString constante(GenreConstante g, const Estimation& e, const QLocale& locale) {
    const TextesEstimation t = textesestimation(e, locale);
    return QStringLiteral("%1 = %2 (IC 95 % : %3)").arg(nomconstante(g), t.valeur, t.intervalle);
}

} // namespace

QString texteconstante(const EtudeInhibition& e, const QLocale& locale) {
    const ConstanteInhibition& c = e.constante;
    if (c.genre == GenreConstante::aucune)
        return {};
    QString t = constante(c.genre, c.valeur, locale);
    if (c.genre2 != GenreConstante::aucune)
        t += QStringLiteral(" ; ") + constante(c.genre2, c.valeur2, locale);
    return t;
}

QString textemodele(ModeleInhibition m) {
    switch (m) {
    case ModeleInhibition::competitif:
        return QStringLiteral("Compétitif");
    case ModeleInhibition::incompetitif:
        return QStringLiteral("Incompétitif");
    case ModeleInhibition::noncompetitif:
        return QStringLiteral("Non compétitif");
    case ModeleInhibition::mixte:
        break;
    }
    return QStringLiteral("Mixte");
}

QString textetousmauvais(const EtudeInhibition& e) {
    if (e.refus != RefusInhibition::aucun || !e.modeles.tousmauvais)
        return {};
    return QStringLiteral("Aucun des quatre modèles ne décrit ces points ; le type vient des "
                          "droites de Km et Vm apparents.");
}

QString texteretenusinhibition(const EtudeInhibition& e, int lignesillisibles) {
    // French takes the singular up to one.
    const auto nombre = [](int n, const char* un, const char* plusieurs) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? plusieurs : un));
    };
    int retenus = 0, ecartes = 0;
    for (const NiveauInhibition& n : e.niveaux) {
        retenus += int(n.retenus.points.size());
        ecartes += n.retenus.ecartes;
    }
    QString t = nombre(retenus, "point retenu", "points retenus") + QStringLiteral(" à ") +
                nombre(int(e.niveaux.size()), "quantité d'inhibiteur", "quantités d'inhibiteur") +
                QLatin1Char('.');
    if (ecartes > 0)
        t += QLatin1Char(' ') + nombre(ecartes, "point écarté", "points écartés") +
             QStringLiteral(" : substrat ou vitesse nul, négatif ou hors plage.");
    if (lignesillisibles > 0)
        t += QLatin1Char(' ') + nombre(lignesillisibles, "ligne n'est pas", "lignes ne sont pas") +
             QStringLiteral(" trois nombres.");
    return t;
}

QString textepente(const Replot& r, const QLocale& locale) {
    if (!r.droitevalide)
        return QStringLiteral("pente : —");
    // Each bound to the precision of the slope's error, written alike.
    const double reference = std::max(std::abs(r.pente.bas), std::abs(r.pente.haut));
    const int chiffres = chiffresselonerreur(reference, r.pente.erreurtype);
    return QStringLiteral("pente %1 (IC 99 % : %2 à %3)")
        .arg(textenombre(r.pente.valeur, chiffres, locale, reference),
             textenombre(r.pente.bas, chiffres, locale, reference),
             textenombre(r.pente.haut, chiffres, locale, reference));
}

} // namespace orvane
