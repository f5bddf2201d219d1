// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/boutonborne.h"

#include <QPainter>

namespace orvane {

BoutonBorne::BoutonBorne(Signe signe, QWidget* parent) : QToolButton(parent), signe_(signe) {}

void BoutonBorne::paintEvent(QPaintEvent* event) {
    // The base button is painted first, so the sign's lines sit on top of its frame.
    QToolButton::paintEvent(event);
    QPainter p(this);
    // Each stroke stops 3 pixels short of the edges, and both strokes pass through the centre.
    const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
    const QPointF c = QRectF(rect()).center();
    // A disabled button's sign takes the Disabled text colour and greys out; the flat cap ends
    // each line exactly at the inset.
    p.setPen(QPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
        2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(r.left(), c.y(), r.right(), c.y()));
    // A plus adds a vertical stroke that crosses the horizontal one.
    if (signe_ == Signe::plus)
        p.drawLine(QLineF(c.x(), r.top(), c.x(), r.bottom()));
}

} // namespace orvane
