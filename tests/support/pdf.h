// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Reads printed PDF files back with poppler's tools, as a reader of the printout would.
namespace orvane::test {

// Whether pdfinfo, pdftotext, pdfimages and pdftoppm are on the path; tests that need them
// skip with this text when they are not.
std::optional<QString> outilspdfabsents();

struct InfosPdf {
    int pages = 0;
    QSizeF taillepoints; // of the first page
};
InfosPdf infospdf(const QString& chemin);

// The text of every page, laid out as on the page, or in the order it was drawn (`brut`),
// which keeps whole a text that runs over another.
QString textepdf(const QString& chemin, bool brut = false);

// A word of a page as poppler reads it: its page (from 1), its box in points from the page's
// top left corner, its text.
struct MotPdf {
    int page = 0;
    QRectF boite;
    QString texte;
};
std::vector<MotPdf> motspdf(const QString& chemin);

// The resolution of every image drawn on the pages, in pixels per inch (the lower axis).
std::vector<double> resolutionsimages(const QString& chemin);

// Page `page` (from 1) rendered at `ppp` pixels per inch.
QImage pagepdf(const QString& chemin, int ppp, int page = 1);

// The smallest rectangle holding every pixel that is not white.
QRect zoneencree(const QImage& page);

} // namespace orvane::test
