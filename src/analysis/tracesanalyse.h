#pragma once

#include "analysis/analyse.h"

#include <QLocale>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace orvane {

// The four plots of the analysis, in the order they are laid out.
enum class TypeTrace { michaelis, lineweaverburk, eadiehofstee, haneswoolf };
inline constexpr int nbtraces = 4;

// An axis' readable bounds and decimal step: 1, 2 or 5 times a power of ten, bounds on steps.
struct Graduation {
    double min = 0;
    double max = 1;
    double pas = 0.2;
    int decimales = 1; // of the step, for the labels
    std::vector<double> valeurs() const;
};
// The bounds around [bas, haut], in three to six steps.
Graduation graduation(double bas, double haut);

// What one plot shows, in its own coordinates.
struct DonneesTrace {
    TypeTrace type = TypeTrace::michaelis;
    QString titre;
    QString legende; // the line's slope and intercept, or the fitted constants
    QString titrex;
    QString titrey;
    Graduation x, y;
    std::vector<QPointF> points;     // the retained points, in their order
    std::optional<Droite> droite;    // the regression line, drawn across the whole plot
    std::vector<QPointF> courbe;     // the fitted hyperbola
    std::vector<QPointF> courbehill; // the fitted Hill curve, for a sigmoid
};

std::array<DonneesTrace, nbtraces> donneestraces(const Analyse& a,
                                                 const QLocale& locale = QLocale());

// A number with `chiffres` significant digits in plain decimal form: 55,02, 0,007197, 12345.
QString textechiffres(double valeur, int chiffres, const QLocale& locale = QLocale());

// What hovering a point of a plot shows: its coordinates there and the measure it comes from.
QString textepoint(TypeTrace type, const PointVitesse& p, const QLocale& locale = QLocale());

} // namespace orvane
