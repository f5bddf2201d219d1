// SPDX-License-Identifier: GPL-3.0-or-later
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

// A name for each picture, for files: "ecrandemarrage", "apropos", "amylase"...
QString nommolecule(Molecule m);
Molecule moleculenommee(const QString& nom, bool* trouvee = nullptr);

// The file name of a picture rendered at a size and pixel ratio ahead of time, by the build,
// such as "ecrandemarrage-492x398@2.ppm" (plain pixels, read at once).
QString nomimageprerendue(Molecule m, QSize taille, qreal ratio);
// The folder of the program's resources where such pictures are looked for.
inline constexpr const char* dossierimagesprerendues = ":/orvane/images";

// Renders the picture anew.
QImage rendmolecule(Molecule m, QSize taille, qreal ratio);

// The picture at a size and pixel ratio: taken from the pictures rendered ahead of time when one
// matches, else rendered, once, then taken from the toolkit's pixmap cache.
QPixmap imagemolecule(Molecule m, QSize taille, qreal ratio);

} // namespace orvane
