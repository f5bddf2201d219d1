// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surfaceimage.h"

namespace orvane {

// Delegates to redimensionne, so a new surface starts exactly like a resized one: a blank image
// filled with the background colour.
SurfaceImage::SurfaceImage(QSize taillelogique, double ratio, const QLocale& locale)
    : SurfaceQt(locale) {
    redimensionne(taillelogique, ratio);
}

SurfaceImage::~SurfaceImage() = default;

void SurfaceImage::redimensionne(QSize taillelogique, double ratio) {
    // The painter draws on the old image, so it is closed before the image is replaced; gathered
    // segments are dropped rather than stroked because the old content is lost anyway.
    effacetrace();
    oubliezone();
    peintre_.reset();
    // A zero or negative size becomes at least 1 each way, so zone() never has zero width or
    // height for the coordinate mapping to divide by.
    taille_ = taillelogique.expandedTo({1, 1});
    // Pixels are the logical size times the ratio: 400×300 at ratio 1.5 gives 600×450. The device
    // pixel ratio keeps painter coordinates logical.
    image_ = QImage((QSizeF(taille_) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(couleurfond());
}

const QImage& SurfaceImage::image() {
    // Pending segments are stroked and the painter closed so the returned image is complete; the
    // next drawing reopens a painter through peintre().
    videtrace();
    peintre_.reset();
    return image_;
}

QPainter& SurfaceImage::peintre() {
    if (!peintre_) {
        peintre_ = std::make_unique<QPainter>(&image_);
        // A fresh painter has the default pen, so the cached pen key must be forgotten or
        // preparepeintre would skip setting it.
        oubliepinceau();
    }
    return *peintre_;
}

QRectF SurfaceImage::zone() const {
    return QRectF(QPointF(0, 0), QSizeF(taille_));
}

void SurfaceImage::premieremodification() {
    // The callback may be unset.
    if (surmodification)
        surmodification();
}

} // namespace orvane
