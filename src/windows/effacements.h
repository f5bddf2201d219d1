#pragma once

#include "graph/cadregraphique.h"
#include "runner/controleurrun.h"
#include "state/programme.h"
#include "tables/tableaudonnees.h"

#include <functional>

namespace orvane {

// The three clear commands: clear all, delete the last experiment, and the table's clear.
class Effacements {
  public:
    Effacements(Programme& p, const ControlesPrincipaux& c, ControleurRun& controleur,
                CadreGraphique& graphique, TableauDonnees& tableau,
                std::function<void()> reinitialisation);

    void effacetout();
    void effacederniere();
    void effacetableau();

  private:
    // The steps the two full clears share: timer, time read-out, store, defaults, table.
    void remetazero(bool reaffichecourbes);

    Programme& p_;
    const ControlesPrincipaux& c_;
    ControleurRun& controleur_;
    CadreGraphique& graphique_;
    TableauDonnees& tableau_;
    std::function<void()> reinitialisation_;
};

} // namespace orvane
