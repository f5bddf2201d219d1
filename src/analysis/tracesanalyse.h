// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyse.h"
#include "analysis/nombreslisibles.h"

#include <QLineF>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace orvane {

// The four plots of the analysis, in the order they are laid out.
enum class TypeTrace { michaelis, lineweaverburk, eadiehofstee, haneswoolf };
inline constexpr int nbtraces = 4;

// An axis' readable bounds and decimal step: 1, 2 or 5 times a power of ten, bounds on steps.
// Beyond everyday magnitudes the labels leave a power of ten to the axis title, so that they stay
// as short as 0,5 or 12 and never run into each other.
struct Graduation {
    double min = 0;
    double max = 1;
    double pas = 0.2;
    int decimales = 1; // of the step
    int puissance = 0; // the power of ten the labels are written in, 0 for plain numbers
    std::vector<double> valeurs() const;
    QString etiquette(double valeur, const QLocale& locale) const;
    // What the axis title adds for its power of ten: " ×10⁻⁹", or nothing.
    QString facteur() const;
};
// The bounds around [bas, haut], in three to six steps. Bounds that are not finite, or too near
// the limits of a double to be drawn, give the axis from 0 to 1.
Graduation graduation(double bas, double haut);

// The longest texts a plot has room for, in characters: its legend on one line, a tick label,
// an axis title with its power of ten, and the read-out of a hovered point.
inline constexpr int longueurmaxlegende = 64;
inline constexpr int longueurmaxetiquette = 6;
inline constexpr int longueurmaxtitreaxe = 20;
inline constexpr int longueurmaxpoint = 4 * longueurmaxnombre + 40;

// One series of a plot drawn in its own colour (the rank of a palette): an inhibitor
// quantity's points and line, or a substrate level's.
struct SerieTrace {
    int couleur = 0;
    std::vector<QPointF> points;
    std::optional<QLineF> segment; // its line within the plot's bounds
};

// What one plot shows, in its own coordinates.
struct DonneesTrace {
    TypeTrace type = TypeTrace::michaelis;
    QString titre;
    QString legende; // the line's slope and intercept, or the fitted constants
    QString titrex;
    QString titrey;
    Graduation x, y;
    std::vector<QPointF> points;        // the retained points, in their order
    std::vector<QPointF> pointsecartes; // points shown but left out of the line, in grey
    std::optional<Droite> droite;       // the regression line
    std::optional<QLineF> segment;      // the part of the line within the plot's bounds
    std::vector<QPointF> courbe;        // the fitted hyperbola
    std::vector<QPointF> courbehill;    // the fitted Hill curve, for a sigmoid
    std::vector<SerieTrace> series;
    std::vector<QLineF> barres; // the points' intervals
};

// An intercept further from the origin than this many times the points' own span would crush
// the points into a corner: the line then runs to the plot's edge instead.
inline constexpr double interceptmax = 3;

// The span of a plot's values, from the origin.
struct Etendue {
    double bas = 0; // every plot shows its origin
    double haut = 0;
    void ajoute(double v) {
        if (!std::isfinite(v))
            return;
        bas = std::min(bas, v);
        haut = std::max(haut, v);
    }
    void ajouteintercept(double v) {
        if (std::isfinite(v) && std::abs(v) <= interceptmax * std::max(haut - bas, 1e-300))
            ajoute(v);
    }
};

// The part of the line y = a x + b within the bounds: drawn whole, a steep line would run
// millions of pixels beyond the plot.
std::optional<QLineF> segmentvisible(const Droite& d, const Graduation& x, const Graduation& y);

std::array<DonneesTrace, nbtraces> donneestraces(const Analyse& a,
                                                 const QLocale& locale = QLocale());

// What hovering a point of a plot shows: its coordinates there and the measure it comes from.
QString textepoint(TypeTrace type, const PointVitesse& p, const QLocale& locale = QLocale());

} // namespace orvane
