// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyseenzyme.h"
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"

#include <QByteArray>
#include <QString>

// The sweep pages' exports: the points, which fit took each, then every result with its standard
// error and 95 % interval, one per line, in the encoding of the program's CSV export.
// `source` names the data: an experiment's legend, or the typed points.
namespace orvane {

QByteArray csvtemperature(const AnalyseTemperature& a, const QString& source);
QByteArray csvph(const AnalysePh& a, const QString& source);
QByteArray csvenzyme(const AnalyseEnzyme& a, const QString& source);

} // namespace orvane
