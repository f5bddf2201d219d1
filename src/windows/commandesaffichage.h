// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "platform/dialogues.h"
#include "printing/commandesimpression.h"
#include "runner/controles.h"
#include "state/moteurrun.h"
#include "windows/cadresprincipaux.h"

#include <functional>

namespace orvane {

// The commands that open the settings, the legends and the print page, each at the main
// window's scale (`echelle`), and the plot's background colour.
class CommandesAffichage {
  public:
    CommandesAffichage(QWidget& fenetre, MoteurRun& moteur, const ControlesPrincipaux& c,
                       const CadresPrincipaux& f, CadreGraphique& graphique, Dialogues& dialogues,
                       CommandesImpression& impression, std::function<QPoint()> placelegendes,
                       std::function<double()> echelle);

    // "Modèle": the settings dialog; its "&OK" shows the custom enzyme in the molecules frame.
    void reglages();
    // "&Légendes": the main window's start, clear, print and legends buttons and its pointer,
    // molecules and parameters frames are out of use while the legends are open; the graph is
    // drawn again with the shown curves afterwards.
    void legendes();
    // "Couleur": the plot's background, preset to the colour last chosen.
    void couleur();
    // "&Imprimer" and "Imprimer le graphique": the graph print page.
    void pageimpression();

  private:
    QWidget& fenetre_;
    MoteurRun& moteur_;
    Programme& p_;
    const ControlesPrincipaux& c_;
    const CadresPrincipaux& f_;
    CadreGraphique& graphique_;
    Dialogues& dialogues_;
    CommandesImpression& impression_;
    std::function<QPoint()> placelegendes_;
    std::function<double()> echelle_;
    QColor dernierecouleur_{255, 255, 255};
};

} // namespace orvane
