// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/images.h"

#include "platform/twips.h"

#include <QPainter>

namespace orvane {

FormeSchema::FormeSchema(Forme forme, QWidget* parent) : QWidget(parent), forme_(forme) {
    const PlaceForme& place = placeforme(forme);
    // The widget's size comes from the shape's box, given in twips.
    resize(pixels(place.largeur), pixels(place.hauteur));
}

void FormeSchema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dessineforme(p, forme_, rect());
}

ImageMolecule::ImageMolecule(Molecule molecule, QWidget* parent)
    : QWidget(parent), molecule_(molecule) {
    // The pixmap covers the whole widget, so Qt does not need to clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageMolecule::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, imagemolecule(molecule_, size(), devicePixelRatioF()));
}

} // namespace orvane
