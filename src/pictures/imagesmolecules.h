#pragma once

#include "pictures/modelemoleculaire.h"

#include <QImage>
#include <QPixmap>

namespace orvane {

// The pictures of molecular models the program draws: the six enzymes of the diagrams
// window, the splash background and the about box's small picture.
enum class Molecule {
    amylase,
    pepsine,
    trypsine,
    threoninedeaminase,
    maltase,
    hexokinase,
    ecrandemarrage,
    apropos
};

// The plan of each picture's model, with its own fixed seed.
const PlanModele& planmolecule(Molecule m);

// Renders the picture anew.
QImage rendmolecule(Molecule m, QSize taille, qreal ratio);

// The picture at a size and pixel ratio, rendered once and then taken from the toolkit's
// pixmap cache.
QPixmap imagemolecule(Molecule m, QSize taille, qreal ratio);

} // namespace orvane
