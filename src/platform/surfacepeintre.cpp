// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surfacepeintre.h"

namespace orvane {

SurfacePeintre::SurfacePeintre(QPainter& peintre, const QRectF& zone, const QLocale& locale)
    : SurfaceQt(locale), p_(peintre), zone_(zone) {
    // Saved here and restored in the destructor; the clip is intersected, so any clip the page
    // already has still applies.
    p_.save();
    p_.setClipRect(zone_, Qt::IntersectClip);
}

SurfacePeintre::~SurfacePeintre() {
    // Gathered segments are stroked while this surface's clip still holds, before restore drops
    // it.
    videtrace();
    p_.restore();
}

} // namespace orvane
