// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/filtresouris.h"

#include <QWidget>

namespace orvane {

void FiltreSouris::surveille(QWidget* widget) {
    // Qt delivers mouse moves without a pressed button only when tracking is on, so move filters
    // turn tracking on.
    if (genre_ == QEvent::MouseMove)
        widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool FiltreSouris::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == genre_)
        action_();
    // The event still goes on to the widget after the action runs, since the base filter returns
    // false.
    return QObject::eventFilter(objet, event);
}

} // namespace orvane
