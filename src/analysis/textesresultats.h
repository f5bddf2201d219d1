#pragma once

#include "analysis/analyse.h"

#include <QLocale>
#include <QString>

// The results as the analysis window writes them, in the user's locale.
namespace orvane {

// "Km = 55,02 ± 0,31 g/l (IC 95 % : 54,33 à 55,71)": the value and its interval to the
// precision of its standard error, the error with two significant digits.
QString texteestimation(const QString& nom, const Estimation& e, const QString& unite,
                        const QLocale& locale = QLocale());

// "54,1" for a straight line's Km or Vm, "—" where the line gives none.
QString textelineaire(const EstimationLineaire& e, bool km, const QLocale& locale = QLocale());

// How many points the fits use and how many were left out, and why.
QString texteretenus(const Analyse& a);

} // namespace orvane
