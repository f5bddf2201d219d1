#pragma once

#include "graph/traitementgraphique.h"
#include "platform/dialogues.h"
#include "runner/controles.h"
#include "runner/parametres.h"
#include "state/programme.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace orvane {

// The start button, timed and instantaneous runs of substrate = f(t), the run speeds and the
// numeric values panel.
class ControleurRun : public QObject {
    Q_OBJECT
  public:
    ControleurRun(Programme& p, const ControlesPrincipaux& c, Parametres& parametres,
                  TraitementGraphique& graphique, Dialogues& dialogues, QObject* parent = nullptr);

    // Switches the window between idle (true) and running (false).
    std::function<void(bool)> menusautorises;
    // The press in modes 1 to 4, after the common preparation.
    std::function<void(const QStringList& etiquettes)> pressebalayage;

    void presse();
    void lancemesure();
    void traitetemps();
    void arretechrono() { activechrono(false); }
    bool enmarche() const { return actif_; }
    int interval() const { return chrono_.interval(); }
    QTimer& chrono() { return chrono_; }

    // The labels a new experiment takes: enzyme, substrate, other molecule.
    QStringList etiquettes() const;

    static constexpr double pasdetemps = 59.0 / 86400.0;

  private:
    void prepare();
    void entreenmarche();
    void arrete();
    void activechrono(bool actif);
    void calcule(int numeromesure);

    Programme& p_;
    const ControlesPrincipaux& c_;
    Parametres& parametres_;
    TraitementGraphique& graphique_;
    Dialogues& dialogues_;
    QTimer chrono_;
    bool actif_ = false;
};

// The message shown when an eleventh experiment is asked for.
QString messagelimite();

} // namespace orvane
