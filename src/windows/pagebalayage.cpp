// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pagebalayage.h"

#include "analysis/tracesbalayages.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/blocsrapport.h"
#include "windows/elements.h"

#include <QComboBox>
#include <QCoreApplication>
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
// Top of the results frame, in twips: the frame runs from here down to 9390, so it is 9390 - 4380
// = 5010 twips high, or 334 pixels at 15 twips a pixel.
constexpr int hautresultats = 4380;

// Builds the captions, unit and numbers that CadreDonnees is given for each mode. vitesseenzyme,
// and any mode not listed in the switch, reaches the enzyme shape after the switch.
FormeDonnees forme(ModeRepresentation mode) {
    switch (mode) {
    case ModeRepresentation::vitessetemperature:
        return {QCoreApplication::translate("pagebalayage", "Température (°C)"),
                QStringLiteral("°C"),
                QCoreApplication::translate("pagebalayage", "Aucune courbe v = f(T) affichée"),
                QCoreApplication::translate("pagebalayage", "Un point tous les (°C)"),
                QCoreApplication::translate("pagebalayage", "À partir de (°C)"),
                0,
                1,
                90,
                1,
                0};
    // The pH caption and unit go through QStringLiteral and are never translated. This case's 0.1
    // values go with indice, which counts pH in tenths.
    case ModeRepresentation::vitesseph:
        return {QStringLiteral("pH"),
                QStringLiteral("pH"),
                QCoreApplication::translate("pagebalayage", "Aucune courbe v = f(pH) affichée"),
                QCoreApplication::translate("pagebalayage", "Un point tous les (pH)"),
                QCoreApplication::translate("pagebalayage", "À partir de (pH)"),
                1,
                0.1,
                14,
                0.1,
                0};
    // Every other mode, vitesseenzyme included, leaves the switch and takes the enzyme shape
    // below.
    default:
        break;
    }
    return {QCoreApplication::translate("pagebalayage", "Enzyme (UA)"),
            QCoreApplication::translate("pagebalayage", "UA"),
            QCoreApplication::translate("pagebalayage", "Aucune courbe v = f(Enzyme) affichée"),
            QCoreApplication::translate("pagebalayage", "Un point tous les (UA)"),
            QCoreApplication::translate("pagebalayage", "À partir de (UA)"),
            0,
            1,
            10,
            1,
            0};
}

// A sample index from a value of the factor.
int indice(ModeRepresentation mode, double valeur) {
    // A pH is counted in tenths before rounding, so pH 7.3 gives 73. Other modes round the value
    // itself, so 2.6 gives 3. std::lround rounds halves away from zero, so 2.5 gives 3.
    return int(std::lround(mode == ModeRepresentation::vitesseph ? 10 * valeur : valeur));
}

} // namespace

// Builds no widgets. Each subclass sets its object name, calls construit, adds its result lines
// and then calls recalcule. m_ is kept as a reference, so the Mesures must outlive the page.
PageBalayage::PageBalayage(const Mesures& mesures, Dialogues& dialogues, ModeRepresentation mode,
                           QWidget* parent)
    : PageAnalyse(dialogues, parent), m_(mesures), mode_(mode) {}

// donnees must exist before any call to recalcule, because points() and source() both read it.
void PageBalayage::construit() {
    // Entry i of the combo box shows experiences_[i], and points() and retraduitdonnees() rely on
    // that order to map a choice back to the store.
    experiences_ = experiencesbalayage(m_, mode_);
    QStringList textes;
    for (int k : experiences_)
        textes << texteexperience(m_, k);
    // The frame takes twips 60 to 3960 vertically, which leaves room for lblpoints at 4020 before
    // the results frame at 4380.
    donnees = new CadreDonnees(this, rectwips(120, 60, largeurgauche, 3900), forme(mode_), textes);
    fixe([this] { retraduitcadre(*donnees, forme(mode_), experiences_.empty()); });
    // Any edit or choice in the frame reruns the whole analysis.
    connect(donnees, &CadreDonnees::change, this, &PageBalayage::recalcule);
    construitgraphiques();
    // lblpoints sits outside the results frame, so it is not in lignes_. section() adds it to the
    // data block instead.
    lblpoints = etiquette(this, QString(), rectwips(150, 4020, largeurgauche - 30, 300));
    resultats =
        groupe(this, QString(), rectwips(120, hautresultats, largeurgauche, 9390 - hautresultats));
    fixe([this] { resultats->setTitle(tr("Résultats")); });
    hautresultats_ = 345; // below the frame's caption and its line
}

// Hands on the first control of the data frame.
QWidget* PageBalayage::premiercontrole() {
    return donnees->premiercontrole();
}

// The hover read-out asks the subclass, through pointtrace, which point lies behind the plotted
// one.
void PageBalayage::construitgraphiques() {
    placegraphiques(120, 8280, 8430, [this](const PointTrace& p) {
        return textepointbalayage(mode_, pointtrace(p), localeaffichage());
    });
    fixe([this] { zone->setAccessibleName(tr("Graphiques de l'analyse")); });
}

// Each call stacks a label below the last one. For example, PageEnzyme's calls (2, 2, 1, 2, 3
// lines) start at 345, 855, 1365, 1635 and 2145, and the last label ends at 2865, inside the
// 5010-twip frame.
QLabel* PageBalayage::ajouteligne(int lignes) {
    QLabel* l = etiquette(resultats, QString(),
                          rectwips(150, hautresultats_, interieur, lignes * hauteurligne));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A 30-twip gap separates successive lines.
    hautresultats_ += lignes * hauteurligne + 30;
    // section() reports the result lines in the order they are kept here.
    lignes_.push_back(l);
    return l;
}

// Shares hautresultats_ with ajouteligne, so the two kinds of call can be mixed and each one lands
// below the previous.
QRect PageBalayage::placesuivante(int hauteur) {
    const QRect r = rectwips(150, hautresultats_, interieur, hauteur);
    hautresultats_ += hauteur + 30;
    return r;
}

std::vector<PointBalayage> PageBalayage::points() {
    // The sweep source has no table, so no rows are ignored unless the typed branch sets the
    // count.
    lignesignorees_ = 0;
    if (donnees->optexperience->isChecked()) {
        const int choix = donnees->experience();
        // With no selection (-1) or an index past the list, the result is no points, and recalcule
        // then marks the page as empty.
        if (choix < 0 || choix >= int(experiences_.size()))
            return {};
        // The step is clamped to at least one sample. A pH step of 0.04 rounds to 0 samples and
        // becomes 1.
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
    // The read-out refers to point indices of the previous analysis, so it is cleared before they
    // change.
    lblpoint->clear();
    std::vector<PointBalayage> p = points();
    // vide_ is set before analyse runs, and section() reads it to skip a page with nothing to
    // report.
    vide_ = p.empty();
    analyse(std::move(p));
}

// Renames the combo entries in place, in experiences_ order, and keeps the current selection.
void PageBalayage::retraduitdonnees() {
    for (size_t i = 0; i < experiences_.size(); ++i)
        donnees->cboexperience->setItemText(int(i), texteexperience(m_, experiences_[i]));
}

// Goes by the combo box choice alone: a negative choice reads as typed points.
QString PageBalayage::source(Lecteur l) const {
    const int choix = donnees->experience();
    if (choix < 0)
        return pour(l, "pagebalayage", QT_TRANSLATE_NOOP("pagebalayage", "Points saisis"));
    const QLocale locale = localeaffichage();
    // The unit as a file writes it: the enzyme's is "UA" in French.
    const QString unite = l == Lecteur::fichier && mode_ == ModeRepresentation::vitesseenzyme
                              ? QStringLiteral("UA")
                              : forme(mode_).unite;
    // %1 is the experience, %2 the step, %3 the unit and %4 the start, with numbers written in the
    // display locale. For example, pH with step 0.5 from 4 gives "… ; un point tous les 0,5 pH à
    // partir de 4 pH" in French. A choice past the list leaves %1 empty.
    return pour(l, "pagebalayage",
                QT_TRANSLATE_NOOP("pagebalayage", "%1 ; un point tous les %2 %3 à partir de %4 %3"))
        .arg(choix < int(experiences_.size()) ? texteexperience(m_, experiences_[size_t(choix)], l)
                                              : QString(),
             locale.toString(donnees->spnpas->value()), unite,
             locale.toString(donnees->spndebut->value()));
}

void PageBalayage::exportegraphiques() {
    enregistregraphiques(*zone, tr("Analyse des vitesses initiales : %1").arg(titre()));
}

void PageBalayage::definirechelle(double echelle) {
    donnees->definirechelle(echelle);
}

// Returns no section when the last analysis had no points. Otherwise the data block holds the
// source followed by lblpoints, and the results block holds the lines of lignes_ in order.
std::optional<SectionRapport> PageBalayage::section() const {
    if (vide_)
        return std::nullopt;
    SectionRapport s;
    s.titre = titre();
    s.page = objectName();
    s.blocs.push_back({tr("Données"), {source()}, {}});
    s.blocs.back().lignes << textesmontres({lblpoints});
    s.blocs.push_back({tr("Résultats"), textesmontres(lignes_), {}});
    s.traces = dessinrapport(*zone);
    return s;
}

} // namespace orvane
