// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pagebalayage.h"

#include "analysis/tracesbalayages.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/blocsrapport.h"
#include "windows/elements.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolTip>
#include <cmath>

namespace orvane {

namespace {

// Laid out in twips, 15 to a pixel, within the columns every page shares.
constexpr int hauteurligne = 240;
constexpr int hautresultats = 4380;

FormeDonnees forme(ModeRepresentation mode) {
    switch (mode) {
    case ModeRepresentation::vitessetemperature:
        return {QStringLiteral("Température (°C)"),
                QStringLiteral("°C"),
                QStringLiteral("Aucune courbe v = f(T) affichée"),
                QStringLiteral("Un point tous les (°C)"),
                QStringLiteral("À partir de (°C)"),
                0,
                1,
                90,
                1,
                0};
    case ModeRepresentation::vitesseph:
        return {QStringLiteral("pH"),
                QStringLiteral("pH"),
                QStringLiteral("Aucune courbe v = f(pH) affichée"),
                QStringLiteral("Un point tous les (pH)"),
                QStringLiteral("À partir de (pH)"),
                1,
                0.1,
                14,
                0.1,
                0};
    default:
        break;
    }
    return {QStringLiteral("Enzyme (UA)"),
            QStringLiteral("UA"),
            QStringLiteral("Aucune courbe v = f(Enzyme) affichée"),
            QStringLiteral("Un point tous les (UA)"),
            QStringLiteral("À partir de (UA)"),
            0,
            1,
            10,
            1,
            0};
}

// A sample index from a value of the factor.
int indice(ModeRepresentation mode, double valeur) {
    return int(std::lround(mode == ModeRepresentation::vitesseph ? 10 * valeur : valeur));
}

} // namespace

PageBalayage::PageBalayage(const Mesures& mesures, Dialogues& dialogues, ModeRepresentation mode,
                           QWidget* parent)
    : PageAnalyse(dialogues, parent), m_(mesures), mode_(mode) {}

void PageBalayage::construit() {
    experiences_ = experiencesbalayage(m_, mode_);
    QStringList textes;
    for (int k : experiences_)
        textes << QStringLiteral("Exp. %1 : %2").arg(k + 1).arg(textelegende(m_, k));
    donnees = new CadreDonnees(this, rectwips(120, 60, largeurgauche, 3900), forme(mode_), textes);
    connect(donnees, &CadreDonnees::change, this, &PageBalayage::recalcule);
    construitgraphiques();
    lblpoints = etiquette(this, QString(), rectwips(150, 4020, largeurgauche - 30, 300));
    resultats = groupe(this, QStringLiteral("Résultats"),
                       rectwips(120, hautresultats, largeurgauche, 9390 - hautresultats));
    hautresultats_ = 345; // below the frame's caption and its line
}

QWidget* PageBalayage::premiercontrole() {
    return donnees->premiercontrole();
}

void PageBalayage::construitgraphiques() {
    placegraphiques(120, 8280, 8430, QStringLiteral("Graphiques de l'analyse"),
                    [this](const PointTrace& p) {
                        return textepointbalayage(mode_, pointtrace(p), localeaffichage());
                    });
}

QLabel* PageBalayage::ajouteligne(int lignes) {
    QLabel* l = etiquette(resultats, QString(),
                          rectwips(150, hautresultats_, interieur, lignes * hauteurligne));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hautresultats_ += lignes * hauteurligne + 30;
    lignes_.push_back(l);
    return l;
}

QRect PageBalayage::placesuivante(int hauteur) {
    const QRect r = rectwips(150, hautresultats_, interieur, hauteur);
    hautresultats_ += hauteur + 30;
    return r;
}

std::vector<PointBalayage> PageBalayage::points() {
    lignesignorees_ = 0;
    if (donnees->optexperience->isChecked()) {
        const int choix = donnees->experience();
        if (choix < 0 || choix >= int(experiences_.size()))
            return {};
        return pointsbalayage(m_, mode_, experiences_[size_t(choix)],
                              std::max(1, indice(mode_, donnees->spnpas->value())),
                              indice(mode_, donnees->spndebut->value()));
    }
    const CadreDonnees::Saisie s = donnees->saisie();
    lignesignorees_ = s.lignesignorees;
    std::vector<PointBalayage> p;
    for (const auto& [x, v] : s.points)
        p.push_back({x, v});
    return p;
}

void PageBalayage::recalcule() {
    lblpoint->clear();
    std::vector<PointBalayage> p = points();
    vide_ = p.empty();
    analyse(std::move(p));
}

QString PageBalayage::source() const {
    if (donnees->experience() < 0)
        return QStringLiteral("Points saisis");
    const QLocale locale = localeaffichage();
    return QStringLiteral("%1 ; un point tous les %2 %3 à partir de %4 %3")
        .arg(donnees->cboexperience->currentText(), locale.toString(donnees->spnpas->value()),
             forme(mode_).unite, locale.toString(donnees->spndebut->value()));
}

void PageBalayage::exportegraphiques() {
    enregistregraphiques(*zone, QStringLiteral("Analyse des vitesses initiales : %1").arg(titre()));
}

void PageBalayage::definirechelle(double echelle) {
    donnees->definirechelle(echelle);
}

std::optional<SectionRapport> PageBalayage::section() const {
    if (vide_)
        return std::nullopt;
    SectionRapport s;
    s.titre = titre();
    s.blocs.push_back({QStringLiteral("Données"), {source()}, {}});
    s.blocs.back().lignes << textesmontres({lblpoints});
    s.blocs.push_back({QStringLiteral("Résultats"), textesmontres(lignes_), {}});
    s.traces = dessinrapport(*zone);
    return s;
}

} // namespace orvane
