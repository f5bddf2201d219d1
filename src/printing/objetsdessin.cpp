// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/objetsdessin.h"

namespace orvane {

QSizeF ObjetsDessin::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    // The size Redaction stored as the format's width and height, in document units.
    return QSizeF(format.lengthProperty(QTextFormat::ImageWidth).rawValue(),
                  format.lengthProperty(QTextFormat::ImageHeight).rawValue());
}

void ObjetsDessin::drawObject(QPainter* p, const QRectF& place, QTextDocument*, int,
                              const QTextFormat& format) {
    const auto i = size_t(format.intProperty(proprietedessin));
    // An index outside the pictures, or a picture with no drawing function, draws nothing.
    if (i < dessins_.size() && dessins_[i].dessine)
        dessins_[i].dessine(*p, place);
}

} // namespace orvane
