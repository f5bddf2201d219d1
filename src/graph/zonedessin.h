// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/suitechelle.h"
#include "platform/surfaceimage.h"

#include <QLineF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// A line drawn over a drawing area whatever is drawn or cleared (an axis, an arrowhead), in
// logical pixels, in the default text colour.
struct LigneFixe {
    LigneFixe(QLineF l, qreal largeur = 2) : ligne(l), largeur(largeur) {}
    QLineF ligne;
    qreal largeur;
};

// A widget that shows a drawing surface kept off-screen at the screen's pixel density, with
// fixed lines drawn over it (the axes), and reports the mouse in the surface's user units.
class ZoneDessin : public QWidget, public SuitEchelle {
    Q_OBJECT
  public:
    explicit ZoneDessin(QWidget* parent = nullptr);

    SurfaceImage& surface() { return surface_; }
    // The window's scale: the area keeps its drawing in its unscaled size and units, drawn
    // at the screen's density times the scale.
    void definirechelle(double echelle) override;
    double echelle() const { return echelle_; }
    // The area's size in the drawing's units: its size at scale 1.
    QSize taillelogique() const;
    // The user-unit position of a point of the widget, in pixels.
    QPointF versutilisateur(QPointF pixel) const;
    void definirlignesfixes(std::vector<LigneFixe> lignes) { lignesfixes_ = std::move(lignes); }
    // Renders the widget as shown (picture and fixed lines) into an image.
    QImage rendu();
    // Draws the picture anew on a painter that is not the screen's (a printed page), where the
    // screen image would be a blurred copy; without it the screen image is pasted.
    std::function<void(QPainter&)> dessinvectoriel;
    // Draws the fixed lines, clipped to the area, on a painter set at the area's corner.
    void peintlignesfixes(QPainter& p);
    // A ring drawn over the picture around a logical point (a sample the pointer reads), or
    // none; it is not part of the picture.
    void definirrepere(std::optional<QPointF> logique);
    std::optional<QPointF> repere() const { return repere_; }

  signals:
    // The picture was lost (new size or pixel density) and must be drawn again.
    void redessinrequis();
    // Button: 1 left, 2 right, 4 middle, 0 none; position in user units.
    void sourisenfoncee(int bouton, double x, double y);
    void sourisdeplacee(int bouton, double x, double y);
    void sourisrelachee(int bouton, double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ajustedensite();
    void montremodifications();

    SurfaceImage surface_;
    void peintrepere(QPainter& p);

    std::vector<LigneFixe> lignesfixes_;
    std::optional<QPointF> repere_;
    double echelle_ = 1;
};

} // namespace orvane
