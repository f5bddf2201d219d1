// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyseenzyme.h"
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"
#include "analysis/tracesanalyse.h"
#include "state/modes.h"

#include <QLocale>
#include <vector>

// The plots of the sweep pages, drawn by the same code as the substrate page's four.
namespace orvane {

// The sweep with the peak fitted over the points it took, then the Arrhenius plot: the points
// of the line in blue, the other points of the rising limb in grey.
std::vector<DonneesTrace> tracestemperature(const AnalyseTemperature& a,
                                            const QLocale& locale = QLocale());
// The sweep with the fitted peak.
std::vector<DonneesTrace> tracesph(const AnalysePh& a, const QLocale& locale = QLocale());
// The sweep with its line.
std::vector<DonneesTrace> tracesenzyme(const AnalyseEnzyme& a, const QLocale& locale = QLocale());

// What hovering a point shows: the factor's value and the velocity.
QString textepointbalayage(ModeRepresentation mode, const PointBalayage& p,
                           const QLocale& locale = QLocale());

} // namespace orvane
