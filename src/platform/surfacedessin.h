// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace orvane {

enum class StyleTrait : int16_t { plein = 0, pointille = 2 };
enum class ModeDessin : int16_t { inversion = 6, copie = 13 };

// One item of a print: a number (printed with its sign blank and a trailing blank) or a text.
using ElementImpression = std::variant<double, QString>;

// A user-scaled drawing surface: a plot area, an axis strip or a printer page. y may grow
// upward (y1 > y2); drawing outside the scale is clipped.
class SurfaceDessin {
  public:
    virtual ~SurfaceDessin() = default;

    virtual void echelle(double x1, double y1, double x2, double y2) = 0;
    // Fills with the background colour; the current point becomes (0, 0).
    virtual void efface() = 0;
    virtual void point(double x, double y, QColor couleur) = 0;
    virtual void ligne(double x1, double y1, double x2, double y2) = 0;
    virtual void ligneversa(double x, double y, QColor couleur) = 0;
    // Items side by side from the current point, then the current point moves to the next line.
    virtual void imprime(const std::vector<ElementImpression>& elements) = 0;

    // Pen state, shared by every kind of surface.
    QColor couleuravant() const { return avant_; }
    void definircouleuravant(QColor c) { avant_ = c; }
    QColor couleurfond() const { return fond_; }
    void definircouleurfond(QColor c) { fond_ = c; }
    int largeur() const { return largeur_; }
    void definirlargeur(int pixels) { largeur_ = pixels; }
    StyleTrait style() const { return style_; }
    void definirstyle(StyleTrait s) { style_ = s; }
    ModeDessin modedessin() const { return mode_; }
    void definirmodedessin(ModeDessin m) { mode_ = m; }
    QPointF pointcourant() const { return courant_; }
    void definirpointcourant(QPointF p) { courant_ = p; }

  protected:
    QColor avant_{0, 0, 0};
    QColor fond_{255, 255, 255};
    int largeur_ = 1;
    StyleTrait style_ = StyleTrait::plein;
    ModeDessin mode_ = ModeDessin::copie;
    QPointF courant_;
};

} // namespace orvane
