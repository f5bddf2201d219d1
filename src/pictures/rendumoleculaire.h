// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/modelemoleculaire.h"

#include <QImage>
#include <QSize>

namespace orvane {

// Draws atoms as shaded spheres on black, scaled to fill `taille` (device-independent
// pixels) and rendered at `ratio` device pixels per pixel: near atoms cover far ones and cut
// into them where they overlap, far ones fade into the dark. The result carries `ratio` as
// its device pixel ratio. The same atoms and size give the same pixels.
QImage rendmodele(const std::vector<Atome>& atomes, QSize taille, qreal ratio);

} // namespace orvane
