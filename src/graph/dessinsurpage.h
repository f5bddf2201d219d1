// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/traitementgraphique.h"
#include "graph/zonedessin.h"

#include <functional>

class QPainter;

namespace orvane {

// The three widgets a graph is shown in: the plot area and the two axis strips.
struct ZonesGraphique {
    ZoneDessin* zone = nullptr;
    ZoneDessin* axex = nullptr;
    ZoneDessin* axey = nullptr;
};

// Draws the three areas of a graph on the given surfaces.
using DessinGraphique = std::function<void(const SurfacesGraphique&)>;

// Makes each widget draw itself anew on a page (printed or exported) through `dessin`, on a
// surface over the page's painter for that widget, in its pen, colours and font, and on
// nothing for the two others, rather than pasting its screen image.
void relievectoriel(const ZonesGraphique& zones, DessinGraphique dessin);

} // namespace orvane
