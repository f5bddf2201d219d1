// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/tracesanalyse.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <array>
#include <span>

class QPainter;

namespace orvane {

// Where one analysis plot lies within its cell: the plotting area and the two axis strips, in
// the painter's logical units.
struct PlacesTrace {
    QRectF cellule;
    QRectF zone;
};
PlacesTrace placestrace(const QRectF& cellule);

// The cell of plot t when `n` plots share an area of `taille`: one fills it, two lie one above
// the other, more go two to a row.
QRectF celluletrace(QSizeF taille, int t, int n = nbtraces);

// The logical position of a point given in the plot's own coordinates.
QPointF positiontrace(const PlacesTrace& places, const DonneesTrace& d, QPointF point);

// Draws one plot in its cell through the drawing surface operations: title and line or fit
// legend, dotted grid, axes through the origin, ticks and decimal labels, the regression line
// across the whole plot, the fitted curves and the points. The same code draws the window, an
// exported picture and a page, on any painter.
void dessinetrace(QPainter& p, const QRectF& cellule, const DonneesTrace& d, const QFont& police,
                  const QLocale& locale);

// The plots in their cells, over a white background.
void dessinetraces(QPainter& p, QSizeF taille, std::span<const DonneesTrace> traces,
                   const QFont& police, const QLocale& locale);

// The colour of a series' rank.
QColor couleurserie(int rang);

} // namespace orvane
