// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfacedessin.h"

#include <QFont>
#include <QLineF>
#include <QLocale>
#include <QRectF>

class QPainter;

namespace orvane {

// The drawing operations on a QPainter, for any target: an off-screen image or a page.
// Coordinates are mapped from the user scale onto `zone()`, in the painter's logical units.
class SurfaceQt : public SurfaceDessin {
  public:
    void echelle(double x1, double y1, double x2, double y2) override;
    void efface() override;
    void point(double x, double y, QColor couleur) override;
    void ligne(double x1, double y1, double x2, double y2) override;
    void ligneversa(double x, double y, QColor couleur) override;
    void imprime(const std::vector<ElementImpression>& elements) override;

    void definirpolice(const QFont& police) { police_ = police; }
    // Takes another surface's pen, colours, font and number format, to draw the same picture
    // elsewhere; the draw mode is plain copy.
    void copieapparence(const SurfaceQt& autre);
    void definirlocale(const QLocale& locale) { locale_ = locale; }

    // Position in user units of a point given in the painter's logical units, and back.
    QPointF versutilisateur(QPointF logique) const;
    QPointF verslogique(QPointF utilisateur) const;

    // The logical rectangle every operation touched since the last call, then forgotten.
    QRectF prendsmodifications();

  protected:
    SurfaceQt(const QLocale& locale);
    virtual QPainter& peintre() = 0;
    virtual QRectF zone() const = 0;
    // Strokes the segments still gathered; due before the picture is shown or the painter ends.
    void videtrace();
    // Drops the segments still gathered, for a picture that is discarded.
    void effacetrace() { trace_.clear(); }
    // Forget the pen handed to the painter, for a painter that was opened anew.
    void oubliepinceau() { clepinceau_ = {}; }
    // Forget what depends on the zone, for a zone that changed.
    void oubliezone() { finconnue_ = false; }
    // Called when an operation touches the picture after the changes were last taken.
    virtual void premieremodification() {}

  private:
    void modifie(double gauche, double haut, double droite, double bas);
    void modifie(const QRectF& r) { modifie(r.left(), r.top(), r.right(), r.bottom()); }
    void traceligne(QPointF de, QPointF a, QColor couleur);
    struct ClePinceau {
        QColor couleur;
        int largeur = -1;
        StyleTrait style = StyleTrait::plein;
        bool operator==(const ClePinceau&) const = default;
    };
    void preparepeintre(QPainter& p, const ClePinceau& cle, bool inversion, bool lisse);

    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
    // The union of the touched rectangles; empty while gauche_ > droite_.
    double gauche_ = 1, haut_ = 1, droite_ = 0, bas_ = 0;
    // The last line's end and its logical position: the next line of a curve starts there.
    QPointF finutilisateur_;
    QPointF finlogique_;
    bool finconnue_ = false;
    ClePinceau clepinceau_;
    std::vector<QPointF> trace_;
    std::vector<QLineF> segments_;
    ClePinceau cletrace_;
    QFont police_;
    QLocale locale_;
};

} // namespace orvane
