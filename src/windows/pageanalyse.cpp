// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pageanalyse.h"

#include "files/ecritureatomique.h"
#include "graph/graphiquesanalyse.h"
#include "graph/textelegende.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "printing/exportimage.h"
#include "windows/elements.h"
#include "windows/messagesauvegarde.h"
#include "windows/tableausaisie.h"
#include "windows/zoneanalyse.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>

namespace orvane {

PageAnalyse::PageAnalyse(Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), dialogues_(dialogues) {}

// pose runs at once, so the text is there before any change of language, and is then kept for
// retraduit to run again. A text set directly, outside fixe, stays in the language it was set in.
void PageAnalyse::fixe(std::function<void()> pose) {
    pose();
    poses_.push_back(std::move(pose));
}

// Fixed texts come first, then the texts taken from the data, then recalcule, whose result
// sentences are produced in the language now in force.
void PageAnalyse::retraduit() {
    for (const auto& pose : poses_)
        pose();
    retraduitdonnees();
    recalcule();
}

// The base class handles the event first. A LanguageChange event redoes all of the page's texts.
void PageAnalyse::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retraduit();
}

// k counts from zero but is shown from one: k = 1 gives "Exp. 2 : …". The same reader l is passed
// to the legend text.
QString PageAnalyse::texteexperience(const Mesures& m, int k, Lecteur l) {
    return pour(l, "pageanalyse", QT_TRANSLATE_NOOP("pageanalyse", "Exp. %1 : %2"))
        .arg(k + 1)
        .arg(textelegende(m, k, l));
}

// Each label sits 50 twips below the top of its 330-twip spin box so that its text lines up with
// the box. The step ranges from 1 to 600 g/l and the start from 0 to 600 g/l, both starting at 50.
PageAnalyse::CompteursTubes PageAnalyse::compteurstubes(QWidget* parent, int haut) {
    CompteursTubes c;
    QLabel* pas = etiquette(parent, QString(), rectwips(420, haut + 50, 1290, 300));
    c.pas = compteuranalyse(parent, rectwips(1710, haut, 870, 330), 1, 600, 50);
    QLabel* debut = etiquette(parent, QString(), rectwips(2640, haut + 50, 1140, 300));
    c.debut = compteuranalyse(parent, rectwips(3780, haut, 870, 330), 0, 600, 50);
    etiquette(parent, QStringLiteral("g/l"), rectwips(4710, haut + 50, 330, 300));
    // The lambda captures the widget pointers by value, so it stays usable after c is returned.
    fixe([pas, debut, c] {
        pas->setText(tr("un point tous les"));
        nommecompteur(c.pas, tr("Un point tous les (g/l)"));
        debut->setText(tr("g/l à partir de"));
        nommecompteur(c.debut, tr("À partir de (g/l)"));
    });
    return c;
}

std::function<void()> PageAnalyse::relie(QRadioButton* experiences,
                                         std::initializer_list<QWidget*> liste,
                                         const CompteursTubes& tubes, QRadioButton* saisis,
                                         TableauSaisie* saisie, bool experience) {
    // With experience false, every sweep control is disabled and the typed points' button is
    // checked instead.
    for (QWidget* w : liste)
        w->setEnabled(experience);
    for (QWidget* w : {static_cast<QWidget*>(experiences), static_cast<QWidget*>(tubes.pas),
                       static_cast<QWidget*>(tubes.debut)})
        w->setEnabled(experience);
    (experience ? experiences : saisis)->setChecked(true);
    // A change of step or start brings back the sweeps only while their button is enabled. With no
    // experiment, the typed points stay chosen, and the page recomputes either way.
    const auto choisitexperiences = [this, experiences] {
        if (experiences->isEnabled())
            experiences->setChecked(true);
        recalcule();
    };
    connect(tubes.pas, &QSpinBox::valueChanged, this, choisitexperiences);
    connect(tubes.debut, &QSpinBox::valueChanged, this, choisitexperiences);
    // toggled fires on both checking and unchecking.
    connect(experiences, &QRadioButton::toggled, this, [this] { recalcule(); });
    // Typing into the table selects the typed points before recomputing. Emptying it recomputes
    // without changing the choice.
    connect(saisie, &TableauSaisie::saisi, this, [this, saisis] {
        saisis->setChecked(true);
        recalcule();
    });
    connect(saisie, &TableauSaisie::vide, this, [this] { recalcule(); });
    return choisitexperiences;
}

void PageAnalyse::placegraphiques(int haut, int hauteur, int hautlecture,
                                  std::function<QString(const PointTrace&)> lecture) {
    // The plots span from gauchedroite to 120 twips short of the page's right edge: 14850 − 5880 −
    // 120 = 8850 twips wide.
    const int largeur = largeurpage - gauchedroite - 120;
    zone = new ZoneAnalyse(this);
    zone->setGeometry(rectwips(gauchedroite, haut, largeur, hauteur));
    lblpoint = etiquette(this, QString(), rectwips(gauchedroite, hautlecture, largeur, 300));
    lblpoint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(zone, &ZoneAnalyse::survol, this,
            [this, lecture = std::move(lecture)](std::optional<PointTrace> p, QPoint global) {
                // No point, or an empty read-out, clears the line and hides the tooltip, so
                // leaving a point removes both.
                const QString texte = p ? lecture(*p) : QString();
                if (texte.isEmpty()) {
                    lblpoint->clear();
                    QToolTip::hideText();
                    return;
                }
                lblpoint->setText(texte);
                QToolTip::showText(global, texte, zone);
            });
}

void PageAnalyse::enregistrecsv(const QByteArray& octets) {
    const auto chemin = dialogues_.fichierenregistrer(
        tr("Exporter les points"), tr("Format CSV|*.csv"), QStringLiteral("*.csv"));
    // An empty result means the dialog was cancelled; nothing is written.
    if (!chemin)
        return;
    // A failed write shows why, with the chosen path.
    if (const ResultatEcriture ecrit = ecritatomique(*chemin, octets); !ecrit)
        dialogues_.message(messagesauvegarde(*chemin, ecrit.raison));
}

void PageAnalyse::enregistregraphiques(const ZoneAnalyse& zone, const QString& titre) {
    const auto chemin = dialogues_.fichierenregistrer(
        tr("Exporter les graphiques"), tr("Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf"),
        QStringLiteral("*.png"));
    if (!chemin)
        return;
    // The zone's logical size and font are used, not its on-screen ones, so the file is drawn at
    // scale 1 whatever the window's scale. An unknown extension falls back to PNG.
    const QSize taille = zone.taillelogique().toSize();
    const auto traces = zone.traces();
    const QFont police = zone.policelogique();
    const QByteArray octets = exporteimage(
        formatexport(*chemin).value_or(FormatExport::png), taille,
        [&](QPainter& p) { dessinetraces(p, taille, traces, police, localeaffichage()); }, titre);
    if (const ResultatEcriture ecrit = ecritatomique(*chemin, octets); !ecrit)
        dialogues_.message(messagesauvegarde(*chemin, ecrit.raison));
}

QSpinBox* compteuranalyse(QWidget* parent, QRect place, int min, int max, int valeur) {
    auto* s = new QSpinBox(parent);
    s->setGeometry(place);
    // The range is set before the value: with the default range of 0 to 99, a value of 150 set
    // first would be clamped to 99.
    s->setRange(min, max);
    s->setValue(valeur);
    return s;
}

void nommecompteur(QAbstractSpinBox* s, const QString& nom) {
    s->setAccessibleName(nom);
    // A screen reader reaches the text box inside the spin box on its own.
    if (auto* texte = s->findChild<QLineEdit*>())
        texte->setAccessibleName(nom);
}

void retraduitcadre(CadreDonnees& cadre, const FormeDonnees& forme, bool sansexperience) {
    // The header item may be absent, in which case no column text is set.
    if (QTableWidgetItem* colonne = cadre.tblpoints->horizontalHeaderItem(0))
        colonne->setText(forme.colonne);
    nommecompteur(cadre.spnpas, forme.nompas);
    nommecompteur(cadre.spndebut, forme.nomdebut);
    // The placeholder shows only while the list has no current item.
    if (sansexperience)
        cadre.cboexperience->setPlaceholderText(forme.aucune);
}

QPushButton* boutonanalyse(QWidget* parent, const QString& texte, QRect place) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(place);
    // The button never becomes the default when it gets focus, so Enter pressed in a field does
    // not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace orvane
