// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/dessinsurpage.h"

#include "platform/surfacenulle.h"
#include "platform/surfacepeintre.h"

namespace orvane {

namespace {

void dessinesurpage(const ZonesGraphique& zones, ZoneDessin& z, QPainter& p,
                    const DessinGraphique& dessin) {
    // The page surface spans the widget's logical size from the painter's origin and copies its
    // pen, colours and font.
    SurfacePeintre page(p, QRectF(QPointF(0, 0), QSizeF(z.taillelogique())));
    page.copieapparence(z.surface());
    SurfaceNulle rien;
    // The other two areas get a surface that draws nothing, so one call to dessin paints only this
    // widget's part.
    SurfacesGraphique surfaces{&rien, &rien, &rien};
    (&z == zones.zone ? surfaces.zone : &z == zones.axex ? surfaces.axex : surfaces.axey) = &page;
    dessin(surfaces);
}

} // namespace

void relievectoriel(const ZonesGraphique& zones, DessinGraphique dessin) {
    for (ZoneDessin* z : {zones.zone, zones.axex, zones.axey})
        z->dessinvectoriel = [zones, z, dessin](QPainter& p) {
            dessinesurpage(zones, *z, p, dessin);
        };
}

} // namespace orvane
