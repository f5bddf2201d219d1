// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/centrefenetre.h"

#include <QScreen>
#include <QWidget>

namespace orvane {

void centrefenetre(QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    // The frame's size includes the borders and title bar, so the whole window is centred. A
    // window larger than the area starts before its edge.
    const QSize taille = fenetre.frameGeometry().size();
    fenetre.move(zone.left() + (zone.width() - taille.width()) / 2,
                 zone.top() + (zone.height() - taille.height()) / 2);
}

} // namespace orvane
