#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QWidget;

namespace orvane {

// Scales a window's content uniformly to the largest size its area holds, centred: each
// widget laid out in twips gets its rectangle and font size times the scale, and the drawing
// areas draw again at that scale (never a stretched picture). The toolkit's own pieces inside
// composite widgets (tab bars, scroll bars, list popups) follow their widget.
class MiseAEchelle : public QObject {
    Q_OBJECT
  public:
    // `contenu` is laid out at scale 1 inside `zone`, which it fills at start.
    MiseAEchelle(QWidget& zone, QWidget& contenu, QObject* parent = nullptr);

    // Records every widget's rectangle and font at scale 1; done once the layout is built.
    void enregistre();
    double echelle() const { return echelle_; }
    // Called with each new scale, for what needs more than a rectangle and a font.
    std::function<void(double)> surechelle;

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void applique(double echelle);

    struct Element {
        QPointer<QWidget> widget;
        QRect place;
        double points; // its font's size
    };
    QWidget& zone_;
    QWidget& contenu_;
    QSize base_;
    std::vector<Element> elements_;
    double echelle_ = 1;
};

} // namespace orvane
