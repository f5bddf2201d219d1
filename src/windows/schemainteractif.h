#pragma once

#include "platform/horloge.h"
#include "platform/suitechelle.h"
#include "windows/images.h"

#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace orvane {

// The binding schema: three boxes move the substrate, the non-competitive inhibitor (INC)
// and the competitive inhibitor (IC) onto the enzyme or away from it, and a line explains
// why a binding is refused or hindered.
class SchemaInteractif : public QWidget, public SuitEchelle {
    Q_OBJECT
  public:
    SchemaInteractif(const Horloge& horloge, QWidget* parent = nullptr);

    QLabel* lblexplic = nullptr;
    FormeSchema* substrat = nullptr;
    FormeSchema* enzyme = nullptr;
    FormeSchema* inc = nullptr;
    FormeSchema* ic = nullptr;
    QLabel* label3 = nullptr;
    QCheckBox* chksub = nullptr;
    QCheckBox* chkinc = nullptr;
    QCheckBox* chkic = nullptr;

    // -1 while the shape is on the enzyme, 0 otherwise.
    int16_t subenplace = 0;
    int16_t incenplace = 0;
    int16_t icenplace = 0;

    // The two-second pause after an explanation: no event is handled until it ends.
    void boucleattente();
    // The shapes move to their places at the window's scale.
    void definirechelle(double echelle) override { echelle_ = echelle; }

  private:
    void chksubclic();
    void chkincclic();
    void chkicclic();
    void montreexplication(const QString& texte);
    void deplace(FormeSchema* w, QPoint twips);

    const Horloge& horloge_;
    double echelle_ = 1;
};

} // namespace orvane
