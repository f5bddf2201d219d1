// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/horloge.h"
#include "platform/suitechelle.h"
#include "windows/images.h"

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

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
    ~SchemaInteractif() override;

    QLabel* lblexplic = nullptr; // the explanation line
    FormeSchema* substrat = nullptr;
    FormeSchema* enzyme = nullptr;
    FormeSchema* inc = nullptr;
    FormeSchema* ic = nullptr;
    QLabel* label3 = nullptr;    // the "Enzyme" caption
    QCheckBox* chksub = nullptr; // "Placer le substrat"
    QCheckBox* chkinc = nullptr; // "Placer l'INC"
    QCheckBox* chkic = nullptr;  // "Placer l'IC"

    bool subenplace = false; // the substrate is on the active site
    bool incenplace = false; // the non-competitive inhibitor is on the enzyme
    bool icenplace = false;  // the competitive inhibitor is on the active site

    // boucleattente: the two-second pause after an explanation, timed by a timer on the
    // clock; `suite` runs when it ends. Input to the window meanwhile is kept and handled
    // after it, in its order; painting goes on.
    void boucleattente(std::function<void()> suite = {});
    // A pause is going on, or input kept during one waits to be handled.
    bool enpause() const { return enpause_ || !retenues_.empty(); }

    // The shapes move to their places at the window's scale.
    void definirechelle(double echelle) override { echelle_ = echelle; }

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void chksubclic();
    void chkincclic();
    void chkicclic();
    void montreexplication(const QString& texte, std::function<void()> suite = {});
    void geneesubstrat(); // the INC explanation once the substrate's click is handled
    void tick();
    void rejoue();
    void deplace(FormeSchema* w, QPoint twips);

    const Horloge& horloge_;
    double echelle_ = 1;
    std::unique_ptr<Minuterie> minuterie_;
    bool enpause_ = false;
    int64_t debutpause_ = 0;
    std::function<void()> suite_;
    // Input that came during a pause, for the widget it was meant for.
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> retenues_;
};

} // namespace orvane
