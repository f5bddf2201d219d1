// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyse.h"
#include "analysis/lecteur.h"
#include "analysis/nombreslisibles.h"

#include <QLocale>
#include <QString>
#include <array>
#include <vector>

// The results as the analysis window writes them, in the interface's language and the user's
// locale.
namespace orvane {

// The longest texts the results have room for, in characters.
inline constexpr int longueurmaxintervalle = 2 * longueurmaxnombre + 3;
inline constexpr int longueurmaxmessage = 110; // over two lines of a results frame
inline constexpr int longueurmaxretenus = 240; // over four lines
inline constexpr int longueurmaxligne = 60;    // one line of a results frame

// One fitted parameter as a row of the results, its value and interval to the precision of its
// error: "55,02", "0,31", "54,33 à 55,72". A side of the interval that the points leave open
// reads "≥ 54,33 (ouvert)" or "≤ 55,72 (ouvert)".
struct TextesEstimation {
    QString valeur;
    QString erreur;
    QString intervalle;
};
TextesEstimation textesestimation(const Estimation& e, const QLocale& locale = QLocale(),
                                  Lecteur l = Lecteur::utilisateur);
// Its value alone, as the row and the plot's legend both write it.
QString textevaleur(const Estimation& e, const QLocale& locale = QLocale());

// "54,1" for a straight line's Km or Vm, "—" where the line gives none.
QString textelineaire(const EstimationLineaire& e, bool km, const QLocale& locale = QLocale());

// How many points the fits use and how many were left out, and why; then how many rows of the
// table and lines of the last paste were not two numbers.
QString texteretenus(const Analyse& a, int lignesignorees = 0, int collageignore = 0);

// A fit's results: why it gives no numbers, or a row per parameter.
struct TextesAjustement {
    QString echec;
    std::vector<TextesEstimation> estimations;
};

// Everything the results side of the window writes.
struct TextesAnalyse {
    QString retenus;
    TextesAjustement michaelis; // Km, Vm
    QString ecart;              // the residual standard deviation of the Michaelis-Menten fit
    std::array<std::array<QString, 2>, 3> lineaires; // Km and Vm of each straight line
    TextesAjustement hill;                           // nH, K0,5, Vm
    QString sigmoide;                                // what nH says of the curve
};
TextesAnalyse textesanalyse(const Analyse& a, int lignesignorees, int collageignore,
                            const QLocale& locale = QLocale());

} // namespace orvane
