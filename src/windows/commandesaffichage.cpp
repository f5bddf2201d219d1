// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/commandesaffichage.h"

#include "printing/impressionfenetre.h"
#include "windows/bufferimpression.h"
#include "windows/commandesenigme.h"
#include "windows/dlgcourbes.h"
#include "windows/fenetrereglages.h"
#include "windows/miseaechelle.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

namespace orvane {

// Keeps references to everything it is given, so all of them must outlive this object; the program
// is taken from the engine once. The place and scale functions are kept and called each time a
// dialog opens, so they read current values.
CommandesAffichage::CommandesAffichage(QWidget& fenetre, MoteurRun& moteur,
                                       const ControlesPrincipaux& c, const CadresPrincipaux& f,
                                       CadreGraphique& graphique, Dialogues& dialogues,
                                       CommandesImpression& impression,
                                       std::function<QPoint()> placelegendes,
                                       std::function<double()> echelle)
    : fenetre_(fenetre), moteur_(moteur), p_(moteur.programme()), c_(c), f_(f),
      graphique_(graphique), dialogues_(dialogues), impression_(impression),
      placelegendes_(std::move(placelegendes)), echelle_(std::move(echelle)) {}

void CommandesAffichage::reglages() {
    FenetreReglages dialogue(
        p_,
        [this](bool creee, const NomsEnzymeCreee& noms) {
            montremolecules(f_, c_, creee, noms);
            if (creee)
                moteur_.nommeinhibiteurscrees(noms.inc, noms.ic);
        },
        [this](QWidget& w) { impression_.imprime(w, hauteurimpressionfenetre); }, &fenetre_);
    // A mystery asked from the settings is written with the program's pH tables.
    dialogue.surenigme = [this](QWidget& parent, const Enigme& base, bool feuille) {
        commandeenigme(parent, dialogues_, p_.tableph, base, feuille);
    };
    // The scale is read when the dialog opens.
    suitechelle(dialogue, echelle_(), true);
    dialogue.exec();
}

void CommandesAffichage::legendes() {
    const std::initializer_list<QWidget*> bloques{c_.btnstart,       f_.btnRAZ,     f_.btnimprimer,
                                                  f_.btnExperiences, f_.frpointeur, f_.frmolecules,
                                                  f_.frparametres};
    // These widgets are disabled while the modal legends dialog runs and enabled again once it
    // closes.
    for (QWidget* w : bloques)
        w->setEnabled(false);
    // The dialog edits the measures and curve colours in place, opening at placelegendes_'s point.
    Dlgcourbes dialogue(p_.mesures, graphique_.etat().couleurcourbe, &fenetre_, placelegendes_());
    suitechelle(dialogue, echelle_(), false);
    dialogue.exec();
    for (QWidget* w : bloques)
        w->setEnabled(true);
    graphique_.redessine();
}

void CommandesAffichage::pageimpression() {
    const TraitementGraphique& g = graphique_.graphique();
    Bufferimpression page(
        p_.mesures, graphique_.etat().couleurcourbe, g.pasx(), g.pasy(),
        [this](QWidget& w) { return impression_.imprime(w, hauteurimpressionpage); }, &fenetre_);
    suitechelle(page, echelle_(), true);
    page.exec();
}

void CommandesAffichage::couleur() {
    // The dialog opens on the last chosen colour, white at first; only a chosen colour replaces
    // it, and a failure leaves the background as it was.
    const ChoixCouleur choix = dialogues_.couleur(dernierecouleur_);
    switch (choix.etat) {
    case ChoixCouleur::Etat::annulee:
        return;
    case ChoixCouleur::Etat::echec:
        dialogues_.message(QCoreApplication::translate("commandesaffichage",
                                                       "Impossible d'affecter la couleur choisie"));
        return;
    case ChoixCouleur::Etat::choisie:
        dernierecouleur_ = choix.couleur;
        graphique_.zone()->surface().definircouleurfond(choix.couleur);
        graphique_.redessine();
        return;
    }
}

} // namespace orvane
