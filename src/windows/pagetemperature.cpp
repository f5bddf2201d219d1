// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pagetemperature.h"

#include "analysis/csvbalayages.h"
#include "analysis/textesbalayages.h"
#include "analysis/tracesbalayages.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace orvane {

// The constructor builds its widgets first, then connects the boxes and the button, and only then
// runs a first recalcule, so the page opens with results already shown.
PageTemperature::PageTemperature(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : PageBalayage(mesures, dialogues, ModeRepresentation::vitessetemperature, parent) {
    setObjectName(QStringLiteral("temperature"));
    construit();
    lbloptimum = ajouteligne();
    // The Arrhenius range: two temperatures and the return to the rising limb found alone.
    const QRect place = placesuivante(330);
    // Offsets and widths are in twips from the row's left edge, with the row's top and height
    // kept; decale(1020, 690) starts 1020 twips in and is 690 wide.
    const auto decale = [&](int x, int l) {
        return QRect(place.left() + pixels(x), place.top(), pixels(l), place.height());
    };
    QLabel* de = etiquette(resultats, QString(), decale(0, 1020));
    spnarrheniusde = compteuranalyse(resultats, decale(1020, 690), 0, 90, 0);
    QLabel* a = etiquette(resultats, QString(), decale(1770, 180));
    spnarrheniusa = compteuranalyse(resultats, decale(1950, 690), 0, 90, 90);
    etiquette(resultats, QStringLiteral("°C"), decale(2700, 300));
    btnplagedefaut = boutonanalyse(resultats, QString(), decale(3060, 2100));
    // The two labels and the button start empty; their texts come only from the function passed to
    // fixe.
    fixe([this, de, a] {
        de->setText(tr("Arrhenius de"));
        nommecompteur(spnarrheniusde, tr("Arrhenius de (°C)"));
        a->setText(tr("à"));
        nommecompteur(spnarrheniusa, tr("Arrhenius à (°C)"));
        btnplagedefaut->setText(tr("Plage par &défaut"));
    });
    lblplage = ajouteligne();
    lblea = ajouteligne();
    lblq10 = ajouteligne();
    // A plateau's ends with their intervals, below the rest.
    lbldebut = ajouteligne();
    lblfin = ajouteligne();
    // Any change to either box marks the range as the student's choice. The button clears that
    // mark, so the next analysis finds the range itself.
    const auto choisit = [this] {
        plagechoisie_ = true;
        recalcule();
    };
    connect(spnarrheniusde, &QSpinBox::valueChanged, this, choisit);
    connect(spnarrheniusa, &QSpinBox::valueChanged, this, choisit);
    connect(btnplagedefaut, &QPushButton::clicked, this, [this] {
        plagechoisie_ = false;
        recalcule();
    });
    recalcule();
}

void PageTemperature::analyse(std::vector<PointBalayage> points) {
    std::optional<PlageTemperature> plage;
    // With no choice, plage stays empty and analysetemperature chooses the range.
    if (plagechoisie_)
        plage = PlageTemperature{double(spnarrheniusde->value()), double(spnarrheniusa->value())};
    analyse_ = analysetemperature(std::move(points), plage);
    if (!plagechoisie_ && analyse_.arrhenius.valide()) {
        // The range found shows in the boxes, without counting as the student's choice.
        const QSignalBlocker de(spnarrheniusde), a(spnarrheniusa);
        // Rounding outward keeps the found range inside the boxes: 24.3 to 61.7 shows as 24 to 62.
        spnarrheniusde->setValue(int(std::floor(analyse_.arrhenius.plage.min)));
        spnarrheniusa->setValue(int(std::ceil(analyse_.arrhenius.plage.max)));
    }
    const QLocale locale = localeaffichage();
    zone->definirtraces(tracestemperature(analyse_, locale));
    const TextesTemperature t =
        textestemperature(analyse_, lignesignorees(), collageignore(), locale);
    lblpoints->setText(t.points);
    // A non-empty failure message takes the optimum's place.
    lbloptimum->setText(t.pic.echec.isEmpty() ? t.pic.optimum : t.pic.echec);
    lbldebut->setText(t.pic.debut);
    lblfin->setText(t.pic.fin);
    lblplage->setText(t.plage);
    lblea->setText(t.Ea);
    lblq10->setText(t.Q10);
}

// Trace 0 indexes the sweep's points directly. Any other trace goes through arrhenius.utilises:
// with utilises {3, 4, 5}, point 2 maps to analyse_.points[5].
PointBalayage PageTemperature::pointtrace(PointTrace p) const {
    if (p.trace == 0)
        return analyse_.points[size_t(p.point)];
    return analyse_.points[size_t(analyse_.arrhenius.utilises[size_t(p.point)])];
}

void PageTemperature::exportecsv() {
    // The CSV comes from the last analysis, not from a fresh one.
    enregistrecsv(csvtemperature(analyse_, source(Lecteur::fichier)));
}

} // namespace orvane
