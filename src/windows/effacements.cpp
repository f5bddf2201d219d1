// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/effacements.h"

#include "model/formats.h"

#include <QLabel>

namespace orvane {

Effacements::Effacements(MoteurRun& moteur, const ControlesPrincipaux& c, CadreGraphique& graphique,
                         TableauDonnees& tableau, std::function<void()> apresreinitialisation,
                         QObject* parent)
    : QObject(parent), moteur_(moteur), c_(c), graphique_(graphique), tableau_(tableau),
      apresreinitialisation_(std::move(apresreinitialisation)) {
    connect(&moteur, &MoteurRun::efface, this, &Effacements::montreeffacement);
    connect(&moteur, &MoteurRun::dernieresupprimee, this, [this] {
        graphique_.redessine();
        tableau_.affichelecontenudutableau();
    });
}

// Clear all shows the substrate slider's value in the numeric values; the table's clear leaves
// there what it showed, unless the reset moved that slider.
void Effacements::montreeffacement(bool tout) {
    const Programme& p = moteur_.programme();
    c_.lbltemps->setText(textetempsecoule(p.run.temps));
    if (tout)
        c_.lblIPinterpolee->setText(QString::number(p.conditions.curseurs.substrat));
    apresreinitialisation_();
    tableau_.effacetableau();
}

} // namespace orvane
