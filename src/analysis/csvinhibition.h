// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// The study in the encoding of the program's CSV export: the tubes, each quantity's fit, the
// replots' lines, the four global models and the verdict with its constant. `source` names the
// data: the experiments, or the typed points.
QByteArray csvinhibition(const EtudeInhibition& e, const QString& source);

} // namespace orvane
