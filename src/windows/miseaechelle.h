// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace orvane {

// The layout of a window's widgets at scale 1, set again at any scale: each widget the window's
// code placed gets its rectangle and font size times the scale (never a stretched picture), and
// a widget that follows the scale itself (a drawing area) is told it. The toolkit's own pieces
// inside composite widgets (tab bars, scroll bars, headers) follow their widget's font.
class Gabarit {
  public:
    // Records the layout of the widgets under `racine` as it is now, at scale 1.
    explicit Gabarit(QWidget& racine);
    void applique(double echelle);
    double echelle() const { return echelle_; }

  private:
    struct Element {
        QPointer<QWidget> widget;
        QRect place;
        double points; // its font's size
    };
    std::vector<Element> elements_;
    double echelle_ = 1;
};

// A window the main window opens, at the main window's scale: its size, the layout of its
// widgets, and what the window places itself. Recorded once at scale 1; each new scale is set
// from that record, as large as the screen holds and never below 1.
class EchelleFenetre {
  public:
    explicit EchelleFenetre(QWidget& fenetre);
    // `centree`: the window is centred on the screen again at its new size.
    void applique(double echelle, bool centree);

  private:
    QWidget& fenetre_;
    QSize taille_;
    bool fixe_;
    Gabarit gabarit_;
    double echelle_ = 1;
};

// A window built at scale 1 set once at `echelle`.
void suitechelle(QWidget& fenetre, double echelle, bool centree);

// Scales a window's content uniformly to the largest size its area holds, centred, with its
// menu bar: the main window on a projector.
class MiseAEchelle : public QObject {
    Q_OBJECT
  public:
    // `contenu` is laid out at scale 1 inside `zone`, which it fills at start, under `barre`.
    MiseAEchelle(QWidget& zone, QWidget& contenu, QMenuBar* barre, QObject* parent = nullptr);

    // Records every widget's rectangle and font at scale 1; done once the layout is built.
    void enregistre();
    // The content's scale, which the windows it opens follow.
    double echelle() const { return echelle_; }
    // Called with each new scale, for what needs more than a rectangle and a font.
    std::function<void(double)> surechelle;

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void applique(double echelle);
    void echellebarre(double echelle);

    QWidget& zone_;
    QWidget& contenu_;
    QMenuBar* barre_;
    QSize base_;
    int hauteurbarre_ = 0; // the menu bar's height at scale 1
    double pointsbarre_ = 0;
    double echellebarre_ = 1;
    std::unique_ptr<Gabarit> gabarit_;
    double echelle_ = 1;
};

} // namespace orvane
