// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runner/controles.h"
#include "state/moteurrun.h"

#include <QObject>

namespace orvane {

// The five parameter sliders and the molecule lists as views of the engine's conditions: a
// move or a choice goes to the engine, and whatever the engine changes (a sweep, the reset, a
// mode change) shows on them with the value labels.
class Parametres : public QObject {
    Q_OBJECT
  public:
    Parametres(MoteurRun& moteur, const ControlesPrincipaux& c, QObject* parent = nullptr);

    // threopossible: "Thréonine" is the substrate list's tenth entry (substrate sweep only).
    bool threopossible() const { return threopossible_; }

    // Shows the lists' entries in the interface's language again.
    void retraduit();

  private:
    void montrecurseur(Curseur c);
    void montrelistes();
    QSlider* curseur(Curseur c) const;

    MoteurRun& moteur_;
    const ControlesPrincipaux& c_;
    bool threopossible_ = false;
    bool montre_ = false; // the controls are being set from the conditions
};

} // namespace orvane
