// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/textesresultats.h"
#include "printing/sectionrapport.h"

#include <initializer_list>
#include <vector>

class QLabel;
class QTableWidget;

namespace orvane {

class ZoneAnalyse;

// The pieces an analysis page builds its report section from.

// A fit's results as the report shows them: the message of a fit without numbers, or a row per
// parameter (`noms`, in the order of the fit's estimates) under the window's headings; then the
// verdict, if any.
BlocRapport blocajustement(const QString& titre, const TextesAjustement& t, const QStringList& noms,
                           const QString& verdict);

// The plots a zone shows, as the window draws them at their unscaled size, magnified to the
// place the report gives. A copy: it outlives the zone.
DessinRapport dessinrapport(const ZoneAnalyse& zone);

// The texts of a page's result lines as it shows them, in order, without the empty or hidden
// ones.
QStringList textesmontres(const std::vector<const QLabel*>& etiquettes);

// A table of the page as the report shows it: its column headings, then its cells' texts.
TableauRapport tableaurapport(const QTableWidget& table);

} // namespace orvane
