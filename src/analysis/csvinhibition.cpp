// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvinhibition.h"

#include "analysis/analyse.h"
#include "analysis/champsanalyse.h"
#include "analysis/textesinhibition.h"
#include "files/encodage.h"

namespace orvane {

namespace {

// These short forms give a label cell and a number cell, which keeps the many row lists below
// readable.
QByteArray t(const char* utf8) {
    return champanalyse(utf8);
}

QByteArray n(double valeur) {
    return champmesure(valeur);
}

// Retenu reads oui only when both tests pass: the tube's quantity is not negative, and estretenu
// keeps its substrate and velocity.
void points(QByteArray& o, const EtudeInhibition& e) {
    o += lignechamps({t("Substrat (g/l)"), t("Inhibiteur"), t("Vitesse (g/l/s)"), t("Retenu")});
    for (const PointInhibition& p : e.points)
        o += lignechamps({n(p.s), n(p.i), n(p.v),
                          t(quantiteretenue(p.i) && estretenu({p.s, p.v}) ? "oui" : "non")});
}

void niveaux(QByteArray& o, const EtudeInhibition& e) {
    for (const NiveauInhibition& niveau : e.niveaux) {
        // The name embeds the quantity as the number cell prints it, read back as Latin-1 text, so
        // the label shows the same digits as the number columns.
        const QString nom =
            QStringLiteral("Quantité %1").arg(QString::fromLatin1(n(niveau.quantite)));
        const AjustementMichaelis& a = niveau.michaelis;
        // A level whose fit failed gives one row with its failure text, and no Km or Vm.
        if (a.etat != EtatAjustement::reussi) {
            o += lignechamps({champtexte(nom), champtexte(texteechec(a, Lecteur::fichier))});
            continue;
        }
        o += ligneestimation(nom, QStringLiteral("Km (g/l)"), a.Km);
        o += ligneestimation(nom, QStringLiteral("Vm (g/l/s)"), a.Vm);
    }
}

// `unite` is the apparent constant's: the slope's is that unit per unit of inhibitor.
void replot(QByteArray& o, const char* nom, const char* unite, const Replot& r) {
    // A replot whose line is invalid writes nothing at all, not even a row saying so.
    if (!r.droitevalide)
        return;
    const QString u = QString::fromUtf8(unite);
    // Both rows name the 99 % level, because replot builds its line's intervals at niveauverdict.
    o += ligneestimation(QString::fromUtf8(nom),
                         QStringLiteral("Ordonnée à l'origine (%1) (IC 99 %)").arg(u), r.ordonnee);
    o += ligneestimation(QString::fromUtf8(nom), QStringLiteral("Pente (%1/u.a.) (IC 99 %)").arg(u),
                         r.pente);
}

void modeles(QByteArray& o, const ModelesInhibition& m) {
    for (const AjustementGlobal& a : m.ajustements) {
        const QString nom =
            QStringLiteral("Modèle ") + textemodele(a.modele, Lecteur::fichier).toLower();
        if (a.etat != EtatAjustement::reussi) {
            o += lignechamps(
                {champtexte(nom), champtexte(texteetat(a.etat, a.parametres + 1, a.determination,
                                                       {}, Lecteur::fichier))});
            continue;
        }
        o += ligneestimation(nom, QStringLiteral("Km (g/l)"), a.Km);
        o += ligneestimation(nom, QStringLiteral("Vm (g/l/s)"), a.Vm);
        // Ki and Ki' go through the same steps. A constant that is absent is skipped, and Ki' is
        // never written for the noncompetitif model, even when it is present.
        for (const auto& [constante, texte] :
             {std::pair{&a.ki, "Ki"}, std::pair{&a.kiprime, "Ki'"}}) {
            // Inhibitor quantities are in the sliders' arbitrary units.
            if (!*constante ||
                (constante == &a.kiprime && a.modele == ModeleInhibition::noncompetitif))
                continue;
            // The constant itself is written only when it is finite. Its reciprocal, the strength,
            // is written in either case.
            if ((*constante)->fini)
                o += ligneestimation(nom, QStringLiteral("%1 (u.a.)").arg(QString::fromUtf8(texte)),
                                     (*constante)->ki);
            o += ligneestimation(nom, QStringLiteral("1/%1 (1/u.a.)").arg(QString::fromUtf8(texte)),
                                 (*constante)->force);
        }
        o += lignechamps({champtexte(nom), t("Somme des carrés"), n(a.sommecarres)});
        o += lignechamps({champtexte(nom), t("AICc"), n(a.aicc)});
        // Rows for the F test against the mixed model and for the per-quantity p appear only where
        // those values are set. When F is written, p goes on the same row.
        if (a.f)
            o += lignechamps(
                {champtexte(nom), t("F contre le modèle mixte"), n(*a.f), t("p"), n(*a.p)});
        if (a.plackfit)
            o += lignechamps({champtexte(nom), t("p de l'écart aux courbes de chaque quantité"),
                              n(*a.plackfit)});
    }
}

} // namespace

// The header carries the verdict, then up to three further texts, and each one is skipped when
// empty. The constant's text is formatted in the C locale.
QByteArray csvinhibition(const EtudeInhibition& e, const QString& source) {
    QByteArray o;
    o += lignechamps({t("Étude de l'inhibition"), champtexte(source)});
    o += lignechamps({champtexte(texteverdict(e, Lecteur::fichier))});
    if (const QString c = textechangement(e, Lecteur::fichier); !c.isEmpty())
        o += lignechamps({champtexte(c)});
    if (const QString c = texteconstante(e, QLocale::c(), Lecteur::fichier); !c.isEmpty())
        o += lignechamps({champtexte(c)});
    if (const QString c = textetousmauvais(e, Lecteur::fichier); !c.isEmpty())
        o += lignechamps({champtexte(c)});
    o += finligne;
    points(o, e);
    o += finligne;
    // The interval columns name no level because the rows below do not share one; the replot rows
    // state theirs in their labels.
    o += lignechamps({t("Ajustement"), t("Paramètre"), t("Valeur"), t("Erreur type"), t("IC bas"),
                      t("IC haut")});
    niveaux(o, e);
    replot(o, "Km apparent = f(I)", "g/l", e.km);
    replot(o, "Vm apparente = f(I)", "g/l/s", e.vm);
    modeles(o, e.modeles);
    return o;
}

} // namespace orvane
