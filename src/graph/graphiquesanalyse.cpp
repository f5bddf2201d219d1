// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graphiquesanalyse.h"

#include "platform/surfacepeintre.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>

namespace orvane {

namespace {

constexpr QColor blanc(255, 255, 255);
constexpr QColor noir(0, 0, 0);
constexpr QColor grisclair = QColor(170, 170, 170);
constexpr QColor texte = QColor(40, 40, 40);
constexpr QColor bleupoints = QColor(0, 0, 170);
constexpr QColor rougeajuste = QColor(210, 0, 0);
constexpr QColor verthill = QColor(0, 140, 0);

// Layout of a cell, in logical pixels.
constexpr double gauchezone = 54;
// The plot's inset within a cell, together with gauchezone. A 400 by 300 cell gives a 330 by 208
// plot.
constexpr double hautzone = 54;
constexpr double droitezone = 16;
constexpr double baszone = 38;
constexpr double tiret = 4;           // tick length
constexpr double margeetiquette = 24; // room the strips take beyond the plot for half labels
constexpr double largeurpoint = 5;
constexpr double margepoint = 3; // room for a whole point on the plot's edge

// The strips' scales reach past the plot by `marge` pixels, so that a label centred on the
// first or last tick is not cut.
double prolongement(double min, double max, double pixelsplot, double marge) {
    // Converts the margin in pixels to axis units. For 0 to 10 over 200 pixels with a margin of
    // 24, this gives 1.2; the max with 1 prevents a division by zero when the plot has collapsed.
    return (max - min) * marge / std::max(pixelsplot, 1.0);
}

void imprimeen(SurfacePeintre& s, QPointF logique, const QString& t) {
    // The current point is set in user units, so the logical pixel position is converted before
    // printing from it.
    s.definirpointcourant(s.versutilisateur(logique));
    s.imprime({t});
}

void titres(QPainter& p, const PlacesTrace& places, const DonneesTrace& d, const QFont& police) {
    const QRectF c = places.cellule;
    SurfacePeintre s(p, c);
    s.definircouleurfond(blanc);
    s.echelle(0, 0, c.width(), c.height());
    // efface fills the whole cell with white, so this must run before the parts drawn over it.
    s.efface();
    s.definircouleuravant(texte);
    QFont gras = police;
    gras.setBold(true);
    s.definirpolice(gras);
    // The title, caption and y title are printed in rows starting 3, 19 and 36 pixels below the
    // cell's top.
    imprimeen(s, c.topLeft() + QPointF(6, 3), d.titre);
    s.definirpolice(police);
    imprimeen(s, c.topLeft() + QPointF(6, 19), d.legende);
    imprimeen(s, c.topLeft() + QPointF(6, 36), d.titrey);
    const QFontMetricsF fm(police);
    // The x title ends at the plot's right edge and sits one text line plus 2 pixels above the
    // cell's bottom.
    imprimeen(
        s,
        QPointF(places.zone.right() - fm.horizontalAdvance(d.titrex), c.bottom() - fm.height() - 2),
        d.titrex);
}

void grille(SurfaceDessin& zone, const DonneesTrace& d) {
    zone.definircouleuravant(grisclair);
    zone.definirstyle(StyleTrait::pointille);
    zone.definirlargeur(1);
    for (double x : d.x.valeurs())
        zone.ligne(x, d.y.min, x, d.y.max);
    for (double y : d.y.valeurs())
        zone.ligne(d.x.min, y, d.x.max, y);
    // The axes through the origin: Lineweaver-Burk and Hanes-Woolf reach left of it.
    zone.definirstyle(StyleTrait::plein);
    zone.definircouleuravant(noir);
    // When 0 falls outside a range, the clamp moves the axis to the plot's edge; with x running
    // from 2 to 8, the y axis is drawn at x = 2.
    const double x0 = std::clamp(0.0, d.x.min, d.x.max);
    const double y0 = std::clamp(0.0, d.y.min, d.y.max);
    zone.ligne(x0, d.y.min, x0, d.y.max);
    zone.ligne(d.x.min, y0, d.x.max, y0);
}

void courbe(SurfaceDessin& zone, const std::vector<QPointF>& c, QColor couleur) {
    // The first point only sets the position, and each later point draws a segment from the one
    // before, so a curve with zero or one point draws nothing.
    for (size_t i = 0; i < c.size(); ++i) {
        if (i == 0)
            zone.definirpointcourant(c[0]);
        else
            zone.ligneversa(c[i].x(), c[i].y(), couleur);
    }
}

void contenu(QPainter& p, const PlacesTrace& places, const DonneesTrace& d) {
    SurfacePeintre zone(p, places.zone);
    zone.definircouleurfond(blanc);
    // The y bounds are passed reversed so that larger values appear higher.
    zone.echelle(d.x.min, d.y.max, d.x.max, d.y.min);
    grille(zone, d);
    zone.definirlargeur(2);
    // Drawing order: fitted segment, curve, series segments, bars, and finally the dotted Hill
    // curve on top.
    if (d.segment) {
        zone.definircouleuravant(rougeajuste);
        zone.ligne(d.segment->x1(), d.segment->y1(), d.segment->x2(), d.segment->y2());
    }
    courbe(zone, d.courbe, rougeajuste);
    for (const SerieTrace& serie : d.series)
        if (serie.segment) {
            zone.definircouleuravant(couleurserie(serie.couleur));
            zone.ligne(serie.segment->x1(), serie.segment->y1(), serie.segment->x2(),
                       serie.segment->y2());
        }
    zone.definirlargeur(1);
    zone.definircouleuravant(bleupoints);
    for (const QLineF& b : d.barres)
        zone.ligne(b.x1(), b.y1(), b.x2(), b.y2());
    zone.definirlargeur(2);
    // The dotted style stays set on this surface once the Hill curve has been drawn.
    zone.definirstyle(StyleTrait::pointille);
    courbe(zone, d.courbehill, verthill);
}

// The measured points on a surface a little beyond the plot, so that the points at the bounds,
// such as the last tube at the largest substrate, are drawn whole.
void points(QPainter& p, const PlacesTrace& places, const DonneesTrace& d) {
    const QRectF z = places.zone;
    // The surface extends 3 pixels past the plot, and its scale extends by the matching units, so
    // plot values keep their pixel positions.
    SurfacePeintre s(p, z.adjusted(-margepoint, -margepoint, margepoint, margepoint));
    // For x from 0 to 10 over 200 pixels, ex is 10 × 3 / 200 = 0.15.
    const double ex = prolongement(d.x.min, d.x.max, z.width(), margepoint);
    const double ey = prolongement(d.y.min, d.y.max, z.height(), margepoint);
    s.echelle(d.x.min - ex, d.y.max + ey, d.x.max + ex, d.y.min - ey);
    s.definirlargeur(largeurpoint);
    // The grey points are drawn first, so the measured and series points cover them.
    for (const QPointF& pt : d.pointsecartes)
        s.point(pt.x(), pt.y(), grisclair);
    for (const QPointF& pt : d.points)
        s.point(pt.x(), pt.y(), bleupoints);
    for (const SerieTrace& serie : d.series)
        for (const QPointF& pt : serie.points)
            s.point(pt.x(), pt.y(), couleurserie(serie.couleur));
}

void axey(QPainter& p, const PlacesTrace& places, const DonneesTrace& d, const QFont& police,
          const QLocale& locale) {
    const QRectF z = places.zone;
    // The strip runs from the cell's left to the plot's left and extends 24 pixels above and below
    // the plot.
    const QRectF bande(places.cellule.left(), z.top() - margeetiquette,
                       z.left() - places.cellule.left(), z.height() + 2 * margeetiquette);
    SurfacePeintre s(p, bande, locale);
    const double e = prolongement(d.y.min, d.y.max, z.height(), margeetiquette);
    // Across the strip the units are pixels; up and down they are the plot's values.
    s.echelle(0, d.y.max + e, bande.width(), d.y.min - e);
    s.definirpolice(police);
    s.definircouleuravant(texte);
    s.definirlargeur(1);
    const QFontMetricsF fm(police);
    for (double y : d.y.valeurs()) {
        s.ligne(bande.width() - tiret, y, bande.width(), y);
        const QString t = d.y.etiquette(y, locale);
        const QPointF tic = s.verslogique({bande.width() - tiret, y});
        // Each label ends 2 pixels before its tick, with its middle level with the tick.
        imprimeen(s, tic - QPointF(fm.horizontalAdvance(t) + 2, fm.height() / 2), t);
    }
}

void axex(QPainter& p, const PlacesTrace& places, const DonneesTrace& d, const QFont& police,
          const QLocale& locale) {
    const QRectF z = places.zone;
    // The strip is 18 pixels tall, directly under the plot.
    const QRectF bande(z.left() - margeetiquette, z.bottom(), z.width() + 2 * margeetiquette, 18);
    SurfacePeintre s(p, bande, locale);
    const double e = prolongement(d.x.min, d.x.max, z.width(), margeetiquette);
    s.echelle(d.x.min - e, 0, d.x.max + e, bande.height());
    s.definirpolice(police);
    s.definircouleuravant(texte);
    s.definirlargeur(1);
    const QFontMetricsF fm(police);
    for (double x : d.x.valeurs()) {
        s.ligne(x, 0, x, tiret);
        const QString t = d.x.etiquette(x, locale);
        // Each label is centred under its tick, 1 pixel below the tick's end.
        imprimeen(s, s.verslogique({x, tiret + 1}) - QPointF(fm.horizontalAdvance(t) / 2, 0), t);
    }
}

} // namespace

PlacesTrace placestrace(const QRectF& cellule) {
    return {cellule, cellule.adjusted(gauchezone, hautzone, -droitezone, -baszone)};
}

QRectF celluletrace(QSizeF taille, int t, int n) {
    // A single trace takes the whole area, and two traces are stacked in halves.
    if (n <= 1)
        return {QPointF(0, 0), taille};
    if (n == 2) {
        const QSizeF c(taille.width(), taille.height() / 2);
        return {QPointF(0, t * c.height()), c};
    }
    // Three or more traces use two columns. With n = 5 there are 3 rows; trace 4 sits in the left
    // column of row 2, and the right cell of that row stays empty.
    const int rangees = (n + 1) / 2;
    const QSizeF c(taille.width() / 2, taille.height() / rangees);
    return {QPointF((t % 2) * c.width(), (t / 2) * c.height()), c};
}

QColor couleurserie(int rang) {
    static constexpr std::array<QColor, 6> palette{QColor(0, 0, 170),   QColor(210, 0, 0),
                                                   QColor(0, 140, 0),   QColor(220, 110, 0),
                                                   QColor(130, 0, 160), QColor(0, 130, 130)};
    // Ranks wrap around the six colours, so rank 7 gets the second one.
    return palette[size_t(rang) % palette.size()];
}

QPointF positiontrace(const PlacesTrace& places, const DonneesTrace& d, QPointF point) {
    const QRectF z = places.zone;
    // This is the same linear map the plot's scale applies. For x from 0 to 10 over a plot
    // spanning 54 to 384, x = 5 maps to 219.
    return {z.left() + (point.x() - d.x.min) * z.width() / (d.x.max - d.x.min),
            z.top() + (d.y.max - point.y()) * z.height() / (d.y.max - d.y.min)};
}

void dessinetrace(QPainter& p, const QRectF& cellule, const DonneesTrace& d, const QFont& police,
                  const QLocale& locale) {
    const PlacesTrace places = placestrace(cellule);
    // One surface at a time: each clips the painter to its own rectangle.
    titres(p, places, d, police);
    contenu(p, places, d);
    points(p, places, d);
    axey(p, places, d, police, locale);
    axex(p, places, d, police, locale);
}

void dessinetraces(QPainter& p, QSizeF taille, std::span<const DonneesTrace> traces,
                   const QFont& police, const QLocale& locale) {
    // The whole area is painted white first, so any cell left empty stays white.
    p.fillRect(QRectF(QPointF(0, 0), taille), Qt::white);
    const int n = int(traces.size());
    for (int t = 0; t < n; ++t)
        dessinetrace(p, celluletrace(taille, t, n), traces[size_t(t)], police, locale);
}

} // namespace orvane
