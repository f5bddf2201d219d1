// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pagebalayage.h"

#include "analysis/nombreslisibles.h"
#include "analysis/pointsvitesse.h"
#include "analysis/tracesbalayages.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/listederoulante.h"
#include "platform/twips.h"
#include "windows/elements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolTip>
#include <cmath>

namespace orvane {

namespace {

// Laid out in twips, 15 to a pixel, as the substrate page.
constexpr int largeur = PageAnalyse::largeurpage;
constexpr int largeurgauche = 5640;
constexpr int gauchedroite = 5880;
constexpr int interieur = largeurgauche - 300;
constexpr int lignesdepart = 20;
constexpr int hauteurligne = 240;
constexpr int hautresultats = 4380;

struct Unites {
    const char* facteur; // the table's first column
    const char* unite;   // after the step and start
    int decimales;
    double max;
    double pas;         // default step between points
    const char* aucune; // the list's text when no sweep of the mode is shown
};

Unites unites(ModeRepresentation mode) {
    switch (mode) {
    case ModeRepresentation::vitessetemperature:
        return {"Température (°C)", "°C", 0, 90, 1, "Aucune courbe v = f(T) affichée"};
    case ModeRepresentation::vitesseph:
        return {"pH", "pH", 1, 14, 0.1, "Aucune courbe v = f(pH) affichée"};
    default:
        break;
    }
    return {"Enzyme (UA)", "UA", 0, 10, 1, "Aucune courbe v = f(Enzyme) affichée"};
}

// A sample index from a value of the factor.
int indice(ModeRepresentation mode, double valeur) {
    return int(std::lround(mode == ModeRepresentation::vitesseph ? 10 * valeur : valeur));
}

QDoubleSpinBox* compteur(QWidget* parent, QRect place, const Unites& u, double valeur,
                         const char* nom) {
    auto* s = new QDoubleSpinBox(parent);
    s->setGeometry(place);
    s->setDecimals(u.decimales);
    s->setSingleStep(u.pas);
    s->setValue(valeur);
    s->setAccessibleName(QString::fromUtf8(nom));
    if (auto* texte = s->findChild<QLineEdit*>())
        texte->setAccessibleName(s->accessibleName());
    return s;
}

QString textecellule(const QTableWidget* t, int rangee, int colonne) {
    const QTableWidgetItem* item = t->item(rangee, colonne);
    return item ? item->text().trimmed() : QString();
}

} // namespace

PageBalayage::PageBalayage(const Mesures& mesures, Dialogues& dialogues, ModeRepresentation mode,
                           QWidget* parent)
    : PageAnalyse(dialogues, parent), m_(mesures), mode_(mode) {}

void PageBalayage::construit() {
    construitdonnees();
    construitgraphiques();
    lblpoints = etiquette(this, QString(), rectwips(150, 4020, largeurgauche - 30, 300));
    resultats = groupe(this, QStringLiteral("Résultats"),
                       rectwips(120, hautresultats, largeurgauche, 9390 - hautresultats));
    hautresultats_ = 270;
}

QWidget* PageBalayage::premiercontrole() {
    return optexperience->isEnabled() ? static_cast<QWidget*>(cboexperience) : tblpoints;
}

void PageBalayage::construitdonnees() {
    const Unites u = unites(mode_);
    QGroupBox* g = groupe(this, QStringLiteral("Données"), rectwips(120, 60, largeurgauche, 3900));
    optexperience = new QRadioButton(QStringLiteral("&Expérience du graphique :"), g);
    optexperience->setGeometry(rectwips(150, 270, interieur, 300));
    cboexperience = new ListeDeroulante(g);
    cboexperience->setGeometry(rectwips(150, 600, interieur, 330));
    cboexperience->setAccessibleName(QStringLiteral("Expérience analysée"));
    experiences_ = experiencesbalayage(m_, mode_);
    for (int k : experiences_)
        cboexperience->addItem(QStringLiteral("Exp. %1 : %2").arg(k + 1).arg(textelegende(m_, k)));
    cboexperience->setCurrentIndex(cboexperience->count() - 1);

    const QString unite = QString::fromUtf8(u.unite);
    etiquette(g, QStringLiteral("un point tous les"), rectwips(420, 1050, 1290, 300));
    spnpas = compteur(g, rectwips(1710, 1000, 870, 330), u, u.pas, "Un point tous les");
    spnpas->setRange(u.pas, u.max);
    etiquette(g, unite + QStringLiteral(" à partir de"), rectwips(2640, 1050, 1140, 300));
    spndebut = compteur(g, rectwips(3780, 1000, 870, 330), u, 0, "À partir de");
    spndebut->setRange(0, u.max);
    etiquette(g, unite, rectwips(4710, 1050, 450, 300));

    optsaisie = new QRadioButton(QStringLiteral("Points &saisis ou collés :"), g);
    optsaisie->setGeometry(rectwips(150, 1470, interieur, 300));
    tblpoints = new QTableWidget(lignesdepart, 2, g);
    tblpoints->setGeometry(rectwips(150, 1800, 3600, 1980));
    tblpoints->setHorizontalHeaderLabels(
        {QString::fromUtf8(u.facteur), QStringLiteral("Vitesse (g/l/s)")});
    definirechelle(1);
    tblpoints->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblpoints->setAccessibleName(QStringLiteral("Points saisis"));
    tblpoints->horizontalHeader()->setAccessibleName(QStringLiteral("Colonnes des points"));
    tblpoints->verticalHeader()->setAccessibleName(QStringLiteral("Numéros des points"));
    if (auto* coin = tblpoints->findChild<QAbstractButton*>())
        coin->setAccessibleName(QStringLiteral("Sélectionner tous les points"));
    tblpoints->installEventFilter(this);
    btncoller = boutonanalyse(g, QStringLiteral("&Coller"), rectwips(3870, 1800, 1080, 375));
    btnvider = boutonanalyse(g, QStringLiteral("&Vider"), rectwips(3870, 2250, 1080, 375));

    const bool experience = !experiences_.empty();
    optexperience->setEnabled(experience);
    cboexperience->setEnabled(experience);
    spnpas->setEnabled(experience);
    spndebut->setEnabled(experience);
    if (!experience)
        cboexperience->setPlaceholderText(QString::fromUtf8(u.aucune));
    (experience ? optexperience : optsaisie)->setChecked(true);

    const auto choisitexperience = [this] {
        if (optexperience->isEnabled())
            optexperience->setChecked(true);
        recalcule();
    };
    connect(cboexperience, &QComboBox::currentIndexChanged, this, choisitexperience);
    connect(spnpas, &QDoubleSpinBox::valueChanged, this, choisitexperience);
    connect(spndebut, &QDoubleSpinBox::valueChanged, this, choisitexperience);
    connect(optexperience, &QRadioButton::toggled, this, [this] { recalcule(); });
    connect(tblpoints, &QTableWidget::itemChanged, this, [this] {
        optsaisie->setChecked(true);
        recalcule();
    });
    connect(btncoller, &QPushButton::clicked, this,
            [this] { colle(QApplication::clipboard()->text()); });
    connect(btnvider, &QPushButton::clicked, this, [this] {
        const QSignalBlocker bloque(tblpoints);
        tblpoints->clearContents();
        tblpoints->setRowCount(lignesdepart);
        collageignore_ = 0;
        recalcule();
    });
}

void PageBalayage::construitgraphiques() {
    zone = new ZoneAnalyse(this);
    zone->setGeometry(rectwips(gauchedroite, 120, largeur - gauchedroite - 120, 8280));
    zone->setAccessibleName(QStringLiteral("Graphiques de l'analyse"));
    connect(zone, &ZoneAnalyse::survol, this, &PageBalayage::montresurvol);
    lblpoint =
        etiquette(this, QString(), rectwips(gauchedroite, 8430, largeur - gauchedroite - 120, 300));
    lblpoint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel* PageBalayage::ajouteligne(int lignes) {
    QLabel* l = etiquette(resultats, QString(),
                          rectwips(150, hautresultats_, interieur, lignes * hauteurligne));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hautresultats_ += lignes * hauteurligne + 30;
    return l;
}

QRect PageBalayage::placesuivante(int hauteur) {
    const QRect r = rectwips(150, hautresultats_, interieur, hauteur);
    hautresultats_ += hauteur + 30;
    return r;
}

std::vector<PointBalayage> PageBalayage::points() {
    lignesignorees_ = 0;
    if (optexperience->isChecked()) {
        const int choix = cboexperience->currentIndex();
        if (choix < 0 || choix >= int(experiences_.size()))
            return {};
        return pointsbalayage(m_, mode_, experiences_[size_t(choix)],
                              std::max(1, indice(mode_, spnpas->value())),
                              indice(mode_, spndebut->value()));
    }
    std::vector<PointBalayage> p;
    for (int r = 0; r < tblpoints->rowCount(); ++r) {
        const QString x = textecellule(tblpoints, r, 0);
        const QString v = textecellule(tblpoints, r, 1);
        if (x.isEmpty() && v.isEmpty())
            continue;
        const auto lx = lisnombre(x);
        const auto lv = lisnombre(v);
        if (lx && lv)
            p.push_back({*lx, *lv});
        else
            ++lignesignorees_;
    }
    return p;
}

void PageBalayage::recalcule() {
    lblpoint->clear();
    analyse(points());
}

void PageBalayage::montresurvol(std::optional<PointTrace> p, QPoint global) {
    if (!p) {
        lblpoint->clear();
        QToolTip::hideText();
        return;
    }
    const QString texte = textepointbalayage(mode_, pointtrace(*p), localeaffichage());
    lblpoint->setText(texte);
    QToolTip::showText(global, texte, zone);
}

void PageBalayage::colle(const QString& texte) {
    const LecturePoints l = lispoints(texte);
    const QLocale locale = localeaffichage();
    {
        const QSignalBlocker bloque(tblpoints);
        int rangee = std::max(tblpoints->currentRow(), 0);
        for (const PointVitesse& p : l.points) {
            if (rangee >= tblpoints->rowCount())
                tblpoints->insertRow(rangee);
            tblpoints->setItem(rangee, 0, new QTableWidgetItem(textesaisie(p.s, locale)));
            tblpoints->setItem(rangee, 1, new QTableWidgetItem(textesaisie(p.v, locale)));
            ++rangee;
        }
    }
    collageignore_ = l.lignesignorees;
    optsaisie->setChecked(true);
    recalcule();
}

bool PageBalayage::eventFilter(QObject* objet, QEvent* event) {
    if (objet == tblpoints && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        colle(QApplication::clipboard()->text());
        return true;
    }
    return PageAnalyse::eventFilter(objet, event);
}

QString PageBalayage::source() const {
    if (!optexperience->isChecked())
        return QStringLiteral("Points saisis");
    const QString unite = QString::fromUtf8(unites(mode_).unite);
    const QLocale locale = localeaffichage();
    return QStringLiteral("%1 ; un point tous les %2 %3 à partir de %4 %3")
        .arg(cboexperience->currentText(), locale.toString(spnpas->value()), unite,
             locale.toString(spndebut->value()));
}

void PageBalayage::exportegraphiques() {
    enregistregraphiques(*zone, QStringLiteral("Analyse des vitesses initiales : %1").arg(titre()));
}

void PageBalayage::definirechelle(double echelle) {
    const auto n = [echelle](int twips) { return int(std::lround(pixels(twips) * echelle)); };
    tblpoints->verticalHeader()->setDefaultSectionSize(n(285));
    tblpoints->verticalHeader()->setMinimumWidth(n(360));
}

} // namespace orvane
