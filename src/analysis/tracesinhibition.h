// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"
#include "analysis/tracesanalyse.h"

#include <QLocale>
#include <array>

namespace orvane {

// The inhibition page's plots, in the order they are laid out: Lineweaver-Burk with a line per
// quantity, Dixon (1/v against the quantity) and Cornish-Bowden (S/v against the quantity) with
// a line per substrate of the tubes, and the replots of the apparent Km and Vm.
enum class TraceInhibition { lineweaverburk, dixon, cornishbowden, km, vm };
inline constexpr int nbtracesinhibition = 5;

// The lines are the chosen model's for a verdict that names one, the single-curve fits' (or a
// line through each substrate's points) otherwise. A series' colour is its rank.
std::array<DonneesTrace, nbtracesinhibition> tracesinhibition(const EtudeInhibition& e,
                                                              const QLocale& locale = QLocale());

// The global model that the verdict names, if any.
std::optional<ModeleInhibition> modeleduverdict(ClasseInhibition c);

} // namespace orvane
