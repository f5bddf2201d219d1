// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pageph.h"

#include "analysis/csvbalayages.h"
#include "analysis/textesbalayages.h"
#include "analysis/tracesbalayages.h"
#include "model/formats.h"

#include <QLabel>

namespace orvane {

// The lines are added before recalcule, because analyse fills every one of them.
PagePh::PagePh(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : PageBalayage(mesures, dialogues, ModeRepresentation::vitesseph, parent) {
    setObjectName(QStringLiteral("ph"));
    construit();
    lbloptimum = ajouteligne();
    lbldemiactivite = ajouteligne();
    // A plateau's ends with their intervals, below the rest.
    lbldebut = ajouteligne();
    lblfin = ajouteligne();
    recalcule();
}

void PagePh::analyse(std::vector<PointBalayage> points) {
    analyse_ = analyseph(std::move(points));
    const QLocale locale = localeaffichage();
    zone->definirtraces(tracesph(analyse_, locale));
    const TextesPh t = textesph(analyse_, lignesignorees(), collageignore(), locale);
    lblpoints->setText(t.points);
    // When the peak fit fails, its message takes the optimum's line.
    lbloptimum->setText(t.pic.echec.isEmpty() ? t.pic.optimum : t.pic.echec);
    lbldebut->setText(t.pic.debut);
    lblfin->setText(t.pic.fin);
    lbldemiactivite->setText(t.demiactivite);
}

PointBalayage PagePh::pointtrace(PointTrace p) const {
    // p.point indexes the points of the analysis that drew the plots.
    return analyse_.points[size_t(p.point)];
}

void PagePh::exportecsv() {
    enregistrecsv(csvph(analyse_, source(Lecteur::fichier)));
}

} // namespace orvane
