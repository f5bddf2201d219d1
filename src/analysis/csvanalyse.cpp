// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvanalyse.h"

#include "analysis/champsanalyse.h"
#include "files/encodage.h"

#include <array>

namespace orvane {

namespace {

QByteArray t(const char* utf8) {
    return champanalyse(utf8);
}

QByteArray n(double valeur) {
    return champmesure(valeur);
}

void estimation(QByteArray& o, const char* ajustement, const char* parametre, const Estimation& e) {
    o += ligneestimation(ajustement, parametre, e);
}

void valeur(QByteArray& o, const char* ajustement, const char* parametre, double v) {
    o += lignevaleur(ajustement, parametre, v);
}

// A fit that gave no numbers says why, in the place of its values.
template <typename Ajustement> bool echec(QByteArray& o, const char* nom, const Ajustement& a) {
    // Returns true after writing the reason row, so the caller skips the parameter rows.
    if (a.etat == EtatAjustement::reussi)
        return false;
    // `Lecteur::fichier` picks the wording meant for an exported file.
    o += lignechamps({t(nom), champtexte(texteechec(a, Lecteur::fichier))});
    return true;
}

void points(QByteArray& o, const Analyse& a) {
    o += lignechamps({t("Substrat (g/l)"), t("Vitesse (g/l/s)"), t("Retenu"), t("1/S (l/g)"),
                      t("1/v (s.l/g)"), t("v/S (1/s)"), t("S/v (s)")});
    for (const PointVitesse& p : a.points) {
        // Every quotient goes through `champmesure`, so one that is not finite becomes an empty
        // field rather than "inf".
        if (estretenu(p))
            o += lignechamps(
                {n(p.s), n(p.v), t("oui"), n(1 / p.s), n(1 / p.v), n(p.v / p.s), n(p.s / p.v)});
        else
            o += lignechamps({n(p.s), n(p.v), t("non"), {}, {}, {}, {}});
    }
}

void michaelis(QByteArray& o, const AjustementMichaelis& mm) {
    const char* nom = "Michaelis-Menten (non linéaire)";
    if (echec(o, nom, mm))
        return;
    estimation(o, nom, "Km (g/l)", mm.Km);
    estimation(o, nom, "Vm (g/l/s)", mm.Vm);
    valeur(o, nom, "Écart-type résiduel (g/l/s)", mm.ecarttype);
}

void lineaires(QByteArray& o, const Analyse& a) {
    // These names must follow the order of `linearisations`, since `a.lineaires` is indexed the
    // same way.
    static constexpr std::array<const char*, 3> noms{"Lineweaver-Burk", "Eadie-Hofstee",
                                                     "Hanes-Woolf"};
    for (size_t l = 0; l < noms.size(); ++l) {
        const EstimationLineaire& e = a.lineaires[l];
        if (!e.droite) {
            // A missing line is reported as too few points, with a minimum of 2 written in here.
            o += lignechamps({t(noms[l]), champtexte(texteetat(EtatAjustement::troppeudepoints, 2,
                                                               {}, {}, Lecteur::fichier))});
            continue;
        }
        // Km and Vm are written only when the estimate is valid. The slope and intercept are
        // written whenever a line exists.
        if (e.estimationvalide) {
            valeur(o, noms[l], "Km (g/l)", e.Km);
            valeur(o, noms[l], "Vm (g/l/s)", e.Vm);
        }
        valeur(o, noms[l], "Pente", e.droite->pente);
        valeur(o, noms[l], "Ordonnée à l'origine", e.droite->ordonnee);
    }
}

void hill(QByteArray& o, const AjustementHill& h) {
    const char* nom = "Hill (non linéaire)";
    if (echec(o, nom, h))
        return;
    estimation(o, nom, "Vm (g/l/s)", h.Vm);
    estimation(o, nom, "K0,5 (g/l)", h.K05);
    estimation(o, nom, "nH", h.nH);
    valeur(o, nom, "Écart-type résiduel (g/l/s)", h.ecarttype);
}

} // namespace

QByteArray csvanalyse(const Analyse& a, const QString& source) {
    QByteArray o;
    // The layout is a title row, a count row, a blank line, the points table, a blank line, then
    // one table of fitted values under a six-column header.
    o += lignechamps({t("Analyse des vitesses initiales"), champtexte(source)});
    o += lignechamps(
        {t("Points"), n(double(a.points.size())), t("Écartés"), n(double(a.retenus.ecartes))});
    o += finligne;
    points(o, a);
    o += finligne;
    o += lignechamps({t("Ajustement"), t("Paramètre"), t("Valeur"), t("Erreur type"),
                      t("IC 95 % bas"), t("IC 95 % haut")});
    // Rows written by `valeur` fill only the first three of the header's columns.
    michaelis(o, a.michaelis);
    lineaires(o, a);
    hill(o, a.hill);
    return o;
}

} // namespace orvane
