// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pageinhibition.h"

#include "analysis/csvinhibition.h"
#include "analysis/nombreslisibles.h"
#include "analysis/pointsvitesse.h"
#include "analysis/sourcesinhibition.h"
#include "analysis/textesinhibition.h"
#include "analysis/textesresultats.h"
#include "analysis/tracesinhibition.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/blocsrapport.h"
#include "windows/elements.h"
#include "windows/tableausaisie.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>
#include <cmath>

namespace orvane {

namespace {

// Laid out in twips, 15 to a pixel, within the columns every page shares.
constexpr int hauteurligne = 270;

// A read-only table of results, its rows of two lines.
QTableWidget* tableresultats(QWidget* parent, QRect place, int colonnes) {
    // Starts with no rows. The caller sets the row count, and the hidden vertical header leaves
    // all the width to the columns.
    auto* t = new QTableWidget(0, colonnes, parent);
    t->setGeometry(place);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->hide();
    return t;
}

// QTableWidget::setItem takes ownership of the item and deletes any item already in that cell, so
// rewriting a cell on every recalcule does not pile items up.
void cellule(QTableWidget* t, int rangee, int colonne, const QString& texte) {
    auto* item = new QTableWidgetItem(texte);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->setItem(rangee, colonne, item);
}

// A probability to two digits, "< 0,001" below.
QString textep(double p, const QLocale& locale) {
    // The threshold is strict: a p of exactly 0.001 takes the two-digit branch.
    return p < 1e-3 ? QStringLiteral("< ") + textenombre(1e-3, 1, locale)
                    : textenombre(p, 2, locale);
}

} // namespace

// definirechelle needs saisie_ and tblmodeles, and recalcule needs the plots and every label, so
// the build steps come first.
PageInhibition::PageInhibition(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : PageAnalyse(dialogues, parent), m_(mesures) {
    setObjectName(QStringLiteral("inhibition"));
    construitdonnees();
    construitresultats();
    construitgraphiques();
    definirechelle(1);
    recalcule();
}

QWidget* PageInhibition::premiercontrole() {
    // When the experiences option is disabled, focus goes to the typed-points table.
    return optexperiences->isEnabled() ? static_cast<QWidget*>(lstexperiences) : tblpoints;
}

void PageInhibition::construitdonnees() {
    QGroupBox* g = groupe(this, QString(), rectwips(120, 60, largeurgauche, 3450));
    optexperiences = new QRadioButton(g);
    optexperiences->setGeometry(rectwips(150, 270, interieur, 300));
    lstexperiences = new QListWidget(g);
    lstexperiences->setGeometry(rectwips(150, 600, interieur, 780));
    // List row i shows experiences_[i]; experiencescochees and retraduitdonnees rely on that
    // order.
    experiences_ = experiencesanalysables(m_);
    for (int k : experiences_) {
        auto* item = new QListWidgetItem(texteexperience(m_, k), lstexperiences);
        // Every experience starts checked, so the first study uses all of them.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }

    // The step and start counters come from compteurstubes, placed at 1420 twips in the frame.
    const CompteursTubes tubes = compteurstubes(g, 1420);
    spnpas = tubes.pas;
    spndebut = tubes.debut;

    optsaisie = new QRadioButton(g);
    optsaisie->setGeometry(rectwips(150, 1830, interieur, 300));
    // The three columns, in this order, become the substrate, inhibitor and velocity of each point
    // in points().
    saisie_ =
        new TableauSaisie(g, rectwips(150, 2130, 4080, 1230), rectwips(4350, 2130, 0, 0).topLeft(),
                          {tr("Substrat (g/l)"), tr("Inhibiteur"), tr("Vitesse (g/l/s)")});
    fixe([this, g] {
        g->setTitle(tr("Données"));
        optexperiences->setText(tr("&Expériences cochées du graphique :"));
        lstexperiences->setAccessibleName(tr("Expériences étudiées"));
        optsaisie->setText(tr("Points &saisis ou collés :"));
        // Headers are rewritten in their existing items rather than replaced, and a missing item
        // is skipped.
        const QStringList colonnes{tr("Substrat (g/l)"), tr("Inhibiteur"), tr("Vitesse (g/l/s)")};
        for (int c = 0; c < colonnes.size(); ++c)
            if (QTableWidgetItem* item = saisie_->table->horizontalHeaderItem(c))
                item->setText(colonnes[c]);
    });
    tblpoints = saisie_->table;
    btncoller = saisie_->coller;
    btnvider = saisie_->vider;

    // The callable that relie returns also runs on each change to a list item, such as a check box
    // toggled.
    const auto choisitexperiences =
        relie(optexperiences, {lstexperiences}, tubes, optsaisie, saisie_, !experiences_.empty());
    connect(lstexperiences, &QListWidget::itemChanged, this, choisitexperiences);
}

void PageInhibition::construitresultats() {
    // Two word-wrapped lines, between the data frame (ending at 3510) and the verdict frame.
    lblsource = etiquette(this, QString(), rectwips(150, 3540, largeurgauche - 30, 510));
    lblsource->setWordWrap(true);
    lblsource->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The labels are spaced 270 twips apart (240, 510, 780, 1050, 1320), and the constant gets two
    // lines.
    QGroupBox* v = groupe(this, QString(), rectwips(120, 4080, largeurgauche, 1980));
    lblverdict = etiquette(v, QString(), rectwips(150, 240, interieur, hauteurligne));
    QFont gras = lblverdict->font();
    gras.setBold(true);
    lblverdict->setFont(gras);
    lblchangement = etiquette(v, QString(), rectwips(150, 510, interieur, hauteurligne));
    lblpentekm = etiquette(v, QString(), rectwips(150, 780, interieur, hauteurligne));
    lblpentevm = etiquette(v, QString(), rectwips(150, 1050, interieur, hauteurligne));
    lblconstante = etiquette(v, QString(), rectwips(150, 1320, interieur, 2 * hauteurligne));
    lblconstante->setWordWrap(true);
    lblconstante->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QGroupBox* m = groupe(this, QString(), rectwips(120, 6120, largeurgauche, 3270));
    tblmodeles = tableresultats(m, rectwips(150, 240, interieur, 2430), 5);
    // Row r is the model whose ModeleInhibition value is r, as the cellule calls here and in
    // montre assume.
    tblmodeles->setRowCount(int(modelesinhibition.size()));
    // Widths are in twips, converted by pixels. The last column also stretches to the table's
    // edge.
    const std::array<int, 5> largeurs{1200, 1320, 1320, 810, 600};
    for (size_t c = 0; c < largeurs.size(); ++c)
        tblmodeles->setColumnWidth(int(c), pixels(largeurs[c]));
    tblmodeles->horizontalHeader()->setStretchLastSection(true);
    lblmauvais = etiquette(m, QString(), rectwips(150, 2640, interieur, 2 * hauteurligne));
    // Column 0, the model names, is written only here. montre writes columns 1 to 4.
    fixe([this, v, m] {
        v->setTitle(tr("Verdict (droites de Km et Vm apparents)"));
        m->setTitle(tr("Modèles ajustés à tous les points"));
        tblmodeles->setHorizontalHeaderLabels({tr("Modèle"), tr("Ki (u.a.)"), tr("Ki' (u.a.)"),
                                               QStringLiteral("AICc"), QStringLiteral("p (F)")});
        tblmodeles->setAccessibleName(tr("Modèles globaux"));
        tblmodeles->horizontalHeader()->setAccessibleName(tr("Colonnes"));
        for (ModeleInhibition mod : modelesinhibition)
            cellule(tblmodeles, int(mod), 0, textemodele(mod));
    });
    lblmauvais->setWordWrap(true);
    lblmauvais->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PageInhibition::construitgraphiques() {
    placegraphiques(60, 8940, 9060, [this](const PointTrace& p) { return lecture(p); });
    fixe([this] {
        zone->setAccessibleName(tr("Graphiques de l'inhibition"));
        zone->setAccessibleDescription(
            tr("Lineweaver-Burk, Dixon, Cornish-Bowden, Km et Vm apparents selon l'inhibiteur"));
    });
}

// Maps checked rows back to store indices through experiences_, keeping the list order.
std::vector<int> PageInhibition::experiencescochees() const {
    std::vector<int> k;
    for (int i = 0; i < lstexperiences->count(); ++i)
        if (lstexperiences->item(i)->checkState() == Qt::Checked)
            k.push_back(experiences_[size_t(i)]);
    return k;
}

std::vector<PointInhibition> PageInhibition::points() {
    // Resets both outputs first, so a source switch leaves no stale count or message.
    lignesignorees_ = 0;
    incoherence_.clear();
    if (optexperiences->isChecked()) {
        SourceInhibition s =
            sourceinhibition(m_, experiencescochees(), spnpas->value(), spndebut->value());
        incoherence_ = s.incoherence;
        // When the sweeps are inconsistent, no points are returned, so the study is empty and
        // lblsource shows the message.
        return s.incoherence.isEmpty() ? std::move(s.points) : std::vector<PointInhibition>{};
    }
    std::vector<PointInhibition> p;
    for (const std::vector<double>& ligne : saisie_->lignes())
        p.push_back({ligne[0], ligne[1], ligne[2]});
    lignesignorees_ = saisie_->illisibles();
    return p;
}

void PageInhibition::recalcule() {
    // points() sets incoherence_ and lignesignorees_, which montre reads afterwards.
    etude_ = etudieinhibition(points());
    const auto traces = tracesinhibition(etude_, localeaffichage());
    zone->definirtraces(traces);
    // The read-out names points of the previous study, so it is cleared.
    lblpoint->clear();
    montre();
}

void PageInhibition::montre() {
    const QLocale locale = localeaffichage();
    const EtudeInhibition& e = etude_;
    // An inconsistency message takes the place of the summary of points kept.
    QString source = incoherence_;
    if (source.isEmpty()) {
        // The count adds unreadable table rows to those the last paste left out.
        source = texteretenusinhibition(e, lignesignorees_ + saisie_->collageignore());
    }
    lblsource->setText(source);
    lblverdict->setText(incoherence_.isEmpty() ? texteverdict(e) : QString());
    lblchangement->setText(textechangement(e));
    // The slopes and the model figures show only when the study raised no refusal and the sweeps
    // agree.
    const bool verdict = e.refus == RefusInhibition::aucun && incoherence_.isEmpty();
    lblpentekm->setText(verdict ? tr("Km apparent : ") +
                                      textepente(e.km, ConstanteApparente::km, locale)
                                : QString());
    lblpentevm->setText(verdict ? tr("Vm apparente : ") +
                                      textepente(e.vm, ConstanteApparente::vm, locale)
                                : QString());
    lblconstante->setText(texteconstante(e, locale));
    // Cells of a failed fit, or of any fit when there is no verdict, are set empty, so old values
    // do not linger.
    for (const AjustementGlobal& a : e.modeles.ajustements) {
        const int r = int(a.modele);
        const bool ok = verdict && a.etat == EtatAjustement::reussi;
        cellule(tblmodeles, r, 1, ok ? texteki(a.ki, locale) : QString());
        // The non-competitive model is given no Ki', whatever its fit holds.
        cellule(tblmodeles, r, 2,
                ok ? texteki(a.modele == ModeleInhibition::noncompetitif ? std::nullopt : a.kiprime,
                             locale)
                   : QString());
        // Column 3 holds two lines, AICc and then the sum of squares, which is why the rows are
        // 480 twips high.
        cellule(tblmodeles, r, 3,
                ok ? textenombre(a.aicc, 4, locale) + tr("\nSC ") +
                         textenombre(a.sommecarres, 2, locale)
                   : QString());
        // The p column stays empty when the fit gives no p.
        cellule(tblmodeles, r, 4, ok && a.p ? textep(*a.p, locale) : QString());
    }
    lblmauvais->setText(textetousmauvais(e));
}

// Traces numbered below TraceInhibition::km read out nothing. That trace reads etude_.km, and any
// later one reads etude_.vm.
QString PageInhibition::lecture(const PointTrace& p) const {
    // The replots' points are each quantity's fit; the other plots' tubes are series.
    const int premier = int(TraceInhibition::km);
    if (p.trace < premier)
        return {};
    const Replot& r = p.trace == premier ? etude_.km : etude_.vm;
    const Estimation& v = r.valeurs[size_t(p.point)];
    const QLocale locale = localeaffichage();
    const TextesEstimation t = textesestimation(v, locale);
    // For example, a quantity of 2 on the Km replot reads "I = 2 : Km apparent = value (IC 95 % :
    // interval)", with the value and interval from textesestimation.
    return tr("I = %1 : %2 = %3 (IC 95 % : %4)")
        .arg(textenombre(r.quantites[size_t(p.point)], 4, locale),
             p.trace == premier ? tr("Km apparent") : tr("Vm apparente"), t.valeur, t.intervalle);
}

void PageInhibition::colle(const QString& texte) {
    saisie_->colle(texte);
}

void PageInhibition::retraduitdonnees() {
    for (size_t i = 0; i < experiences_.size(); ++i)
        lstexperiences->item(int(i))->setText(texteexperience(m_, experiences_[i]));
}

QString PageInhibition::source(Lecteur l) const {
    // Goes by the radio button: typed points need no experiment names.
    if (!optexperiences->isChecked())
        return pour(l, "pageinhibition", QT_TRANSLATE_NOOP("pageinhibition", "Points saisis"));
    QStringList noms;
    for (int k : experiencescochees())
        noms << QStringLiteral("Exp. %1").arg(k + 1);
    // %1 takes the joined names, %2 the step and %3 the start, as the integers of the spin boxes.
    return pour(l, "pageinhibition",
                QT_TRANSLATE_NOOP("pageinhibition",
                                  "%1 ; un point tous les %2 g/l à partir de %3 g/l"))
        .arg(noms.join(QStringLiteral(", ")))
        .arg(spnpas->value())
        .arg(spndebut->value());
}

void PageInhibition::definirechelle(double echelle) {
    // n scales a twip length to pixels: 480 twips is 32 pixels, and 48 at a scale of 1.5.
    const auto n = [echelle](int twips) { return int(std::lround(pixels(twips) * echelle)); };
    saisie_->definirechelle(echelle);
    // Row height fits the two-line AICc cells.
    tblmodeles->verticalHeader()->setDefaultSectionSize(n(480));
}

void PageInhibition::exportecsv() {
    enregistrecsv(csvinhibition(etude_, source(Lecteur::fichier)));
}

void PageInhibition::exportegraphiques() {
    enregistregraphiques(*zone, tr("Étude de l'inhibition"));
}

std::optional<SectionRapport> PageInhibition::section() const {
    // A study without points gives no section.
    if (etude_.points.empty())
        return std::nullopt;
    SectionRapport s;
    s.titre = titre();
    s.page = objectName();
    s.blocs.push_back({tr("Données"), textesmontres({lblsource}), {}});
    // The source line comes before the text of lblsource.
    s.blocs.back().lignes.prepend(source());
    s.blocs.push_back({QStringLiteral("Verdict"),
                       textesmontres({lblverdict, lblchangement, lblconstante, lblmauvais,
                                      lblpentekm, lblpentevm}),
                       {}});
    // The models table is added only when it is shown and has rows.
    if (!tblmodeles->isHidden() && tblmodeles->rowCount() > 0)
        s.blocs.push_back({tr("Modèles globaux"), {}, tableaurapport(*tblmodeles)});
    s.traces = dessinrapport(*zone);
    return s;
}

} // namespace orvane
