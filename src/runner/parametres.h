#pragma once

#include "runner/controles.h"
#include "state/programme.h"

#include <QObject>

namespace orvane {

// The five parameter sliders: value labels, Km and Vm kept current while the user drags, and
// irreversible denaturation when a temperature above the enzyme's limit is committed.
class Parametres : public QObject {
    Q_OBJECT
  public:
    Parametres(Programme& p, const ControlesPrincipaux& c, QObject* parent = nullptr);

    // Recomputes Km and Vm from the current lists and sliders.
    void vmphtemp();

  private:
    // Scroll: the thumb is moving; Change: a position was committed or set by the program.
    void temperature(int position, bool change);
    void ph(int position);
    void enzyme(int position);
    void substrat(int position);
    void autremol(int position);
    void testedenaturation();

    Programme& p_;
    const ControlesPrincipaux& c_;
};

} // namespace orvane
