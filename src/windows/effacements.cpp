#include "windows/effacements.h"

#include "model/formats.h"
#include "state/effacements.h"

#include <QLabel>
#include <QSlider>

namespace orvane {

Effacements::Effacements(Programme& p, const ControlesPrincipaux& c, ControleurRun& controleur,
                         CadreGraphique& graphique, TableauDonnees& tableau,
                         std::function<void()> reinitialisation)
    : p_(p), c_(c), controleur_(controleur), graphique_(graphique), tableau_(tableau),
      reinitialisation_(std::move(reinitialisation)) {}

void Effacements::remetazero(bool reaffichecourbes) {
    controleur_.arretechrono();
    p_.run.temps = 0;
    c_.lbltemps->setText(textehhmm(p_.run.temps));
    if (reaffichecourbes)
        c_.lblIPinterpolee->setText(QString::number(c_.hscsubstrat->value()));
    p_.mesures.numexp = -1;
    reinitialisation_();
    tableau_.effacetableau();
    videstore(p_.mesures, reaffichecourbes);
}

void Effacements::effacetout() {
    remetazero(true);
}

void Effacements::effacetableau() {
    remetazero(false);
}

void Effacements::effacederniere() {
    if (!retiredernier(p_.mesures))
        return;
    graphique_.redessine();
    tableau_.affichelecontenudutableau();
}

} // namespace orvane
