// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/cadredonnees.h"

#include "analysis/nombreslisibles.h"
#include "analysis/pointsvitesse.h"
#include "model/formats.h"
#include "platform/listederoulante.h"
#include "platform/twips.h"
#include "windows/elements.h"
#include "windows/pageanalyse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>

namespace orvane {

namespace {

// Laid out in twips within the frame, 15 to a pixel.
constexpr int lignesdepart = 20;

// Builds a spin box with the shape's decimals, maximum and smallest step. The value is set after
// the range, so it is clamped into [min, f.max].
QDoubleSpinBox* compteur(QWidget* parent, QRect place, const FormeDonnees& f, double valeur,
                         double min, const QString& nom) {
    auto* s = new QDoubleSpinBox(parent);
    s->setGeometry(place);
    s->setDecimals(f.decimales);
    s->setRange(min, f.max);
    s->setSingleStep(f.pasmin);
    s->setValue(valeur);
    s->setAccessibleName(nom);
    // A screen reader reaches the text box inside the spin box on its own.
    if (auto* texte = s->findChild<QLineEdit*>())
        texte->setAccessibleName(nom);
    return s;
}

QString textecellule(const QTableWidget* t, int rangee, int colonne) {
    const QTableWidgetItem* item = t->item(rangee, colonne);
    // A missing cell reads as empty, and trimming makes a cell of spaces count as empty too.
    return item ? item->text().trimmed() : QString();
}

} // namespace

CadreDonnees::CadreDonnees(QWidget* parent, QRect place, const FormeDonnees& forme,
                           const QStringList& experiences)
    : QGroupBox(tr("Données"), parent) {
    setGeometry(place);
    // The frame width in twips, less 150 on each side to match the controls' x of 150. A frame 400
    // pixels wide gives 6000 - 300 = 5700.
    const int interieur = int(place.width() * twipsparpixel) - 300; // a line across the frame
    optexperience = new QRadioButton(tr("&Expérience du graphique :"), this);
    optexperience->setGeometry(rectwips(150, 270, interieur, 300));
    cboexperience = new ListeDeroulante(this);
    cboexperience->setGeometry(rectwips(150, 600, interieur, 330));
    cboexperience->setAccessibleName(tr("Expérience analysée"));
    cboexperience->addItems(experiences);
    // The last experience is preselected. With an empty list the index is -1 and the placeholder
    // text shows instead.
    cboexperience->setCurrentIndex(cboexperience->count() - 1);

    // One point every so many units of the sweep, as a practical would measure tubes.
    etiquette(this, tr("un point tous les"), rectwips(420, 1050, 1290, 300));
    // The step cannot go below the smallest step, while the start can go down to 0.
    spnpas = compteur(this, rectwips(1710, 1000, 870, 330), forme, forme.pas, forme.pasmin,
                      forme.nompas);
    etiquette(this, tr("%1 à partir de").arg(forme.unite), rectwips(2640, 1050, 1140, 300));
    spndebut =
        compteur(this, rectwips(3780, 1000, 870, 330), forme, forme.debut, 0, forme.nomdebut);
    etiquette(this, forme.unite, rectwips(4710, 1050, 450, 300));

    optsaisie = new QRadioButton(tr("Points &saisis ou collés :"), this);
    optsaisie->setGeometry(rectwips(150, 1470, interieur, 300));
    tblpoints = new QTableWidget(lignesdepart, 2, this);
    tblpoints->setGeometry(rectwips(150, 1800, 3600, 1980));
    tblpoints->setHorizontalHeaderLabels({forme.colonne, tr("Vitesse (g/l/s)")});
    definirechelle(1);
    tblpoints->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblpoints->setAccessibleName(tr("Points saisis"));
    tblpoints->horizontalHeader()->setAccessibleName(tr("Colonnes des points"));
    tblpoints->verticalHeader()->setAccessibleName(tr("Numéros des points"));
    if (auto* coin = tblpoints->findChild<QAbstractButton*>())
        coin->setAccessibleName(tr("Sélectionner tous les points"));
    tblpoints->installEventFilter(this);
    btncoller = boutonanalyse(this, tr("&Coller"), rectwips(3870, 1800, 1080, 375));
    btnvider = boutonanalyse(this, tr("&Vider"), rectwips(3870, 2250, 1080, 375));

    // With no experience, the experience controls are disabled and manual entry is checked, so
    // experience() returns -1.
    const bool experience = !experiences.isEmpty();
    optexperience->setEnabled(experience);
    cboexperience->setEnabled(experience);
    spnpas->setEnabled(experience);
    spndebut->setEnabled(experience);
    if (!experience)
        cboexperience->setPlaceholderText(forme.aucune);
    (experience ? optexperience : optsaisie)->setChecked(true);

    // Changing the experience, step or start selects the experience mode only when it is enabled,
    // then always signals a change.
    const auto choisitexperience = [this] {
        if (optexperience->isEnabled())
            optexperience->setChecked(true);
        emit change();
    };
    connect(cboexperience, &QComboBox::currentIndexChanged, this, choisitexperience);
    connect(spnpas, &QDoubleSpinBox::valueChanged, this, choisitexperience);
    connect(spndebut, &QDoubleSpinBox::valueChanged, this, choisitexperience);
    // Toggling either radio button also toggles this one, so this single connection signals a
    // change on every switch of mode.
    connect(optexperience, &QRadioButton::toggled, this, &CadreDonnees::change);
    // Editing any cell switches the frame to entered points.
    connect(tblpoints, &QTableWidget::itemChanged, this, [this] {
        optsaisie->setChecked(true);
        emit change();
    });
    connect(btncoller, &QPushButton::clicked, this,
            [this] { colle(QApplication::clipboard()->text()); });
    connect(btnvider, &QPushButton::clicked, this, [this] {
        // Blocks the table's signals, so clearing does not fire itemChanged for each cell. Then
        // resets the table to its 20 starting rows, clears the paste count and emits one change.
        const QSignalBlocker bloque(tblpoints);
        tblpoints->clearContents();
        tblpoints->setRowCount(lignesdepart);
        collageignore_ = 0;
        emit change();
    });
}

int CadreDonnees::experience() const {
    // -1 means the entered points are in use rather than a stored experience.
    return optexperience->isChecked() ? cboexperience->currentIndex() : -1;
}

CadreDonnees::Saisie CadreDonnees::saisie() const {
    Saisie s;
    for (int r = 0; r < tblpoints->rowCount(); ++r) {
        const QString x = textecellule(tblpoints, r, 0);
        const QString v = textecellule(tblpoints, r, 1);
        // Fully blank rows are skipped without being counted. A row where either cell is
        // unreadable, such as "2" with "abc", is counted as ignored.
        if (x.isEmpty() && v.isEmpty())
            continue;
        const auto lx = lisnombre(x);
        const auto lv = lisnombre(v);
        if (lx && lv)
            s.points.emplace_back(*lx, *lv);
        else
            ++s.lignesignorees;
    }
    return s;
}

void CadreDonnees::colle(const QString& texte) {
    const LecturePoints l = lispoints(texte);
    const QLocale locale = localeaffichage();
    {
        const QSignalBlocker bloque(tblpoints);
        // Pasting starts at the current row, or at row 0 when none is current. Rows are appended
        // as needed, and rows below the pasted block keep their content.
        int rangee = std::max(tblpoints->currentRow(), 0);
        for (const PointVitesse& p : l.points) {
            if (rangee >= tblpoints->rowCount())
                tblpoints->insertRow(rangee);
            tblpoints->setItem(rangee, 0, new QTableWidgetItem(textesaisie(p.s, locale)));
            tblpoints->setItem(rangee, 1, new QTableWidgetItem(textesaisie(p.v, locale)));
            ++rangee;
        }
    }
    // Replaces the previous count with this paste's unreadable lines; the Vider button resets it
    // to 0.
    collageignore_ = l.lignesignorees;
    optsaisie->setChecked(true);
    emit change();
}

void CadreDonnees::definirechelle(double echelle) {
    // Converts twips to pixels, scales and rounds. At 15 twips to a pixel, 285 twips gives 19
    // pixels; at scale 1.5 that is 28.5, which rounds to 29.
    const auto n = [echelle](int twips) { return int(std::lround(pixels(twips) * echelle)); };
    tblpoints->verticalHeader()->setDefaultSectionSize(n(285));
    tblpoints->verticalHeader()->setMinimumWidth(n(360));
}

QWidget* CadreDonnees::premiercontrole() {
    // Focus goes first to the experience list when it is usable, else to the table.
    return optexperience->isEnabled() ? static_cast<QWidget*>(cboexperience) : tblpoints;
}

bool CadreDonnees::eventFilter(QObject* objet, QEvent* event) {
    // Catches the paste shortcut on the table itself, so the clipboard goes through colle.
    // Returning true stops the table's own paste handling.
    if (objet == tblpoints && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        colle(QApplication::clipboard()->text());
        return true;
    }
    return QGroupBox::eventFilter(objet, event);
}

} // namespace orvane
