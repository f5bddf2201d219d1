// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pageenzyme.h"

#include "analysis/csvbalayages.h"
#include "analysis/textesbalayages.h"
#include "analysis/tracesbalayages.h"
#include "model/formats.h"

#include <QLabel>

namespace orvane {

// The result lines are created in display order and before recalcule, because analyse writes into
// every one of them.
PageEnzyme::PageEnzyme(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : PageBalayage(mesures, dialogues, ModeRepresentation::vitesseenzyme, parent) {
    setObjectName(QStringLiteral("enzyme"));
    construit();
    lblpente = ajouteligne();
    lblordonnee = ajouteligne();
    lblr2 = ajouteligne(1);
    lblsuites = ajouteligne();
    lblverdict = ajouteligne(3);
    recalcule();
}

void PageEnzyme::analyse(std::vector<PointBalayage> points) {
    // The analysis is kept so that pointtrace and exportecsv use the same points the plots show.
    analyse_ = analyseenzyme(std::move(points));
    const QLocale locale = localeaffichage();
    zone->definirtraces(tracesenzyme(analyse_, locale));
    const TextesEnzyme t = textesenzyme(analyse_, lignesignorees(), collageignore(), locale);
    lblpoints->setText(t.points);
    // When the fit fails, its message takes the slope's line, and the other lines show whatever
    // the texts give.
    lblpente->setText(t.echec.isEmpty() ? t.pente : t.echec);
    lblordonnee->setText(t.ordonnee);
    lblr2->setText(t.r2);
    lblsuites->setText(t.suites);
    lblverdict->setText(t.verdict);
}

PointBalayage PageEnzyme::pointtrace(PointTrace p) const {
    // p.point indexes the current analysis's points, so it holds only for the plots that analysis
    // drew.
    return analyse_.points[size_t(p.point)];
}

void PageEnzyme::exportecsv() {
    enregistrecsv(csvenzyme(analyse_, source(Lecteur::fichier)));
}

} // namespace orvane
