// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPoint>

class QPainter;

namespace orvane {

// The four shapes of the binding schema.
enum class Forme { substrat, enzyme, inc, ic };

// Each shape's box in the schema, in twips: its size, where it starts, where it sits on the
// enzyme and where it goes when taken off. The enzyme never moves.
struct PlaceForme {
    int largeur, hauteur;
    QPoint depart, placee, retiree;
};
const PlaceForme& placeforme(Forme f);

// The outline of a shape in its own box, in twips from the box's top-left corner. The
// substrate and the competitive inhibitor end in the same key, which fits the enzyme's
// active site; the non-competitive inhibitor's key fits a site of its own. Keys and sites
// leave a thin gap between them once placed.
QPainterPath cheminforme(Forme f);

// The enzyme's two notches, in the enzyme's own twips.
QPainterPath siteactif();
QPainterPath siteinc();

QColor couleurforme(Forme f);

// Paints a shape filling `cible`, shaded and outlined, on any device.
void dessineforme(QPainter& p, Forme f, const QRectF& cible);

} // namespace orvane
