// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/exportimage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace orvane {

namespace {

constexpr int pixelsparpouce = 96;

} // namespace

std::optional<FormatExport> formatexport(const QString& chemin) {
    // Only the suffix counts, lower-cased: "graphe.PNG" gives png, and no suffix or any other one
    // gives nothing.
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == QStringLiteral("png"))
        return FormatExport::png;
    if (suffixe == QStringLiteral("svg"))
        return FormatExport::svg;
    if (suffixe == QStringLiteral("pdf"))
        return FormatExport::pdf;
    return std::nullopt;
}

QByteArray exporteimage(FormatExport format, QSize taille,
                        const std::function<void(QPainter&)>& dessin, const QString& titre) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    switch (format) {
    case FormatExport::png: {
        // Twice the pixels with a ratio of 2, so dessin draws in device-independent units: 400 ×
        // 300 gives an 800 × 600 image.
        QImage image(taille * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        dessin(p);
        // The painter ends before the save, so the drawing is complete in the image.
        p.end();
        image.save(&tampon, "PNG");
        break;
    }
    case FormatExport::svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(taille);
        // Size and view box alike, so one user unit is one device-independent pixel.
        svg.setViewBox(QRect(QPoint(0, 0), taille));
        svg.setResolution(pixelsparpouce);
        svg.setTitle(titre);
        QPainter p(&svg);
        dessin(p);
        break;
    }
    case FormatExport::pdf: {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Orvane"));
        pdf.setResolution(pixelsparpouce);
        // A page exactly the picture's size, with no margins: 400 × 300 pixels at 96 per inch give
        // 300 × 225 points.
        pdf.setPageSize(QPageSize(QSizeF(taille) * 72 / pixelsparpouce, QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        // The painter ends at the block's close, finishing the file before the bytes are returned.
        QPainter p(&pdf);
        dessin(p);
        break;
    }
    }
    return octets;
}

} // namespace orvane
