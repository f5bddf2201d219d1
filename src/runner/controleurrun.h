// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/traitementgraphique.h"
#include "platform/dialogues.h"
#include "runner/controles.h"
#include "state/moteurrun.h"

#include <QObject>
#include <functional>

namespace orvane {

// The start button, the speed items and the numeric values panel bound to the run engine:
// a press goes to the engine, which the controls then follow (caption, substrate slider,
// menus, read-outs, the curve drawn sample by sample); its refusals are told in a message.
class ControleurRun : public QObject {
    Q_OBJECT
  public:
    ControleurRun(MoteurRun& moteur, const ControlesPrincipaux& c, TraitementGraphique& graphique,
                  Dialogues& dialogues, QObject* parent = nullptr);

    // Switches the window between idle (true) and running (false).
    std::function<void(bool)> menusautorises;

    void presse();
    // traitetemps: the checked speed item is the engine's speed.
    void traitetemps();
    // The start button's text, "&Démarrer" or "A&rrêter" as the run stands, in the interface's
    // language.
    void retraduit();

  private:
    void montrevitesse();
    void entreenmarche();
    void arrete();
    void montreechantillon(int i, int k);
    std::array<QAction*, nbvitesses> vitesses() const;

    MoteurRun& moteur_;
    const ControlesPrincipaux& c_;
    TraitementGraphique& graphique_;
    Dialogues& dialogues_;
};

// The message shown when an eleventh experiment is asked for.
QString messagelimite();

} // namespace orvane
