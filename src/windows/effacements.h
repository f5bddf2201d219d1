// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "runner/controles.h"
#include "state/moteurrun.h"
#include "tables/tableaudonnees.h"

#include <QObject>
#include <functional>

namespace orvane {

// The three clear commands: clear all, delete the last experiment, and the table's clear. The
// engine empties the store and resets the sliders; the time read-out, the graph, the menus,
// the colours and the data table follow here.
class Effacements : public QObject {
    Q_OBJECT
  public:
    // `apresreinitialisation`: the reset's part on the screen (graph, menus, colours).
    Effacements(MoteurRun& moteur, const ControlesPrincipaux& c, CadreGraphique& graphique,
                TableauDonnees& tableau, std::function<void()> apresreinitialisation,
                QObject* parent = nullptr);

    void effacetout() { moteur_.effacetout(); }
    void effacederniere() { moteur_.effacederniere(); }
    void effacetableau() { moteur_.effacetableau(); }

  private:
    void montreeffacement(bool tout);

    MoteurRun& moteur_;
    const ControlesPrincipaux& c_;
    CadreGraphique& graphique_;
    TableauDonnees& tableau_;
    std::function<void()> apresreinitialisation_;
};

} // namespace orvane
