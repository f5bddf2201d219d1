// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/impressionfenetre.h"

#include "printing/peintreimpression.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace orvane {

namespace {

constexpr double twipsparpouce = 1440;

} // namespace

QRectF placeimpression(QSizeF zoneimprimable, QSizeF fenetre, double hauteur) {
    const QRectF boite((zoneimprimable.width() - largeurimpression) / 2,
                       (zoneimprimable.height() - hauteur) / 2, largeurimpression, hauteur);
    if (fenetre.isEmpty())
        return boite;
    const QSizeF taille = fenetre.scaled(boite.size(), Qt::KeepAspectRatio);
    return QRectF(boite.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);
}

bool imprimefenetre(QWidget& fenetre, QPrinter& imprimante, double hauteur) {
    // The widgets draw themselves on a recorded picture, played back on the page at its own
    // resolution: the toolkit would rasterise a widget rendered straight onto a printer.
    QPicture image;
    {
        QPainter enregistreur(&image);
        fenetre.render(&enregistreur, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    imprimante.setColorMode(QPrinter::GrayScale);
    QPainter p;
    if (!commenceimpression(p, imprimante))
        return false;
    const QSizeF zone = imprimante.pageRect(QPrinter::Point).size() * 20; // twips
    const QRectF place = placeimpression(zone, QSizeF(fenetre.size()), hauteur);
    const double points = imprimante.logicalDpiX() / twipsparpouce;
    // A picture plays back at its own resolution: its pixels are scaled to the page's already.
    const double lecture = double(imprimante.logicalDpiX()) / image.logicalDpiX();
    p.translate(place.topLeft() * points);
    p.scale(place.width() * points / fenetre.width() / lecture,
            place.height() * points / fenetre.height() / lecture);
    p.drawPicture(0, 0, image);
    return p.end() && imprimante.printerState() != QPrinter::Error;
}

} // namespace orvane
