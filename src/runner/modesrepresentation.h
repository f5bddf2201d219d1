#pragma once

#include "graph/cadregraphique.h"
#include "graph/pointeur.h"
#include "platform/dialogues.h"
#include "runner/controles.h"
#include "runner/parametres.h"
#include "state/programme.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QSlider;

namespace orvane {

// Controls the mode changes touch besides those of the run.
struct ControlesModes {
    std::array<QAction*, 5> mnumodes{};
    // Captions of the temperature, pH, enzyme and substrate sliders.
    std::array<QLabel*, 4> legendes{};
    QLabel* titrelabelXencours = nullptr;
    QLabel* lblptrxencours = nullptr;
};

struct BornesDefaut {
    int16_t xmin, xmax, ymin, ymax;
};
// Default plot bounds of each representation mode.
BornesDefaut bornesdefaut(int mode);
// Last sample index a sweep of the mode writes (0 for mode 0, which does not sweep).
int dernierindexbalayage(int mode);

// The five representation modes: mode change, and the initial-velocity sweeps of modes 1 to 4.
class ModesRepresentation : public QObject {
    Q_OBJECT
  public:
    ModesRepresentation(Programme& p, const ControlesPrincipaux& c, const ControlesModes& cm,
                        Parametres& parametres, CadreGraphique& graphique, Pointeur& pointeur,
                        Dialogues& dialogues, std::function<void()> effacetout,
                        QObject* parent = nullptr);

    void changemode(int mode);
    // The start press in modes 1 to 4, after the common preparation.
    void pressebalayage(const QStringList& etiquettes);
    void grisedegriseparametres();
    bool threopossible() const { return threopossible_ != 0; }

  private:
    void listesubstrats(int mode);
    void balaye(int dernier);
    void balayageallosterique();
    void trace(int i, float vitesse);
    QSlider* curseurbalaye() const;

    Programme& p_;
    const ControlesPrincipaux& c_;
    ControlesModes cm_;
    Parametres& parametres_;
    CadreGraphique& graphique_;
    Pointeur& pointeur_;
    Dialogues& dialogues_;
    std::function<void()> effacetout_;
    int16_t threopossible_ = 0;
};

} // namespace orvane
