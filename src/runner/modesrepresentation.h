// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "graph/pointeur.h"
#include "platform/dialogues.h"
#include "runner/controles.h"
#include "state/moteurrun.h"

#include <QObject>
#include <array>

class QAction;
class QLabel;
class QSlider;

namespace orvane {

// Controls the mode changes touch besides those of the run.
struct ControlesModes {
    std::array<QAction*, nbmodes> mnumodes{}; // the "&Graphique" menu's five mode items
    // Captions of the temperature, pH, enzyme and substrate sliders.
    std::array<QLabel*, 4> legendes{};
    QLabel* titrelabelXencours = nullptr; // title of the in-progress x read-out
    QLabel* lblptrxencours = nullptr;     // the in-progress x read-out
};

// The five representation modes bound to the engine: the menu's items change the mode, after
// asking, as quitting does, when that would erase experiments not saved since they were run or
// loaded; the captions, the usable parameter groups and the graph follow it, and a sweep's
// points are drawn as the engine computes them.
class ModesRepresentation : public QObject {
    Q_OBJECT
  public:
    ModesRepresentation(MoteurRun& moteur, const ControlesPrincipaux& c, const ControlesModes& cm,
                        CadreGraphique& graphique, Pointeur& pointeur, Dialogues& dialogues,
                        QObject* parent = nullptr);

    void changemode(ModeRepresentation mode) { moteur_.changemode(mode); }
    // Enables the four parameter groups but the one the mode sweeps.
    void grisedegriseparametres();

  private:
    // Whether the experiments a mode change would erase may go: the user is asked while they
    // have not been saved since they were run or loaded.
    bool effacementaccepte();
    // A mode item chosen: the mode changes unless the user keeps the experiments.
    void choisitmode(ModeRepresentation mode);
    void montremode();
    void trace(int i, int k);

    MoteurRun& moteur_;
    const ControlesPrincipaux& c_;
    ControlesModes cm_;
    CadreGraphique& graphique_;
    Pointeur& pointeur_;
    Dialogues& dialogues_;
};

} // namespace orvane
