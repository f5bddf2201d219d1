// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/tableaudonnees.h"

#include "graph/couleurs.h"
#include "model/formats.h"
#include "platform/surfaceqt.h"
#include "platform/twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace orvane {

TableauDonnees::TableauDonnees(const Mesures& mesures, QWidget* parent)
    : QWidget(parent), m_(mesures) {
    sstab1_ = new QTabWidget(this);
    // 360 twips shorter than the layout's, with the frame that now shows its caption.
    sstab1_->setGeometry(rectwips(240, 360, 9255, 7455));
    for (int k = 0; k < nbexperiences; ++k) {
        auto* page = new QWidget;
        grilles_[size_t(k)] = new GrilleTexte(couleurscourbes[size_t(k)], this);
        auto* vue = new QTableView(page);
        vue->setModel(grilles_[size_t(k)]);
        // Wider than the layout's 9015 twips, into the tab's margins, for the wider columns.
        vue->setGeometry(rectwips(60, 0, 9135, 6975));
        vue->horizontalHeader()->hide();
        vue->verticalHeader()->hide();
        vue->verticalHeader()->setDefaultSectionSize(vue->fontMetrics().height() + 4);
        vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The grid holds text to read: no selection colour hides the heading row's own.
        vue->setSelectionMode(QAbstractItemView::NoSelection);
        vue->setFocusPolicy(Qt::NoFocus);
        vues_[size_t(k)] = vue;
        sstab1_->addTab(page, QString());
    }
    // Ten tabs on one row, all in view: no scroll arrows, no shortened captions.
    sstab1_->setUsesScrollButtons(false);
    sstab1_->setElideMode(Qt::ElideNone);
    btnimprtableau = new QPushButton(this);
    btnimprtableau->setGeometry(rectwips(9720, 360, 1695, 495));
    btneffacerbis = new QPushButton(this);
    btneffacerbis->setGeometry(rectwips(9720, 960, 1695, 495));
    retraduit();
}

void TableauDonnees::retraduit() {
    for (int k = 0; k < nbexperiences; ++k) {
        vues_[size_t(k)]->setAccessibleName(tr("Expérience %1").arg(k + 1));
        sstab1_->setTabText(k, tr("Exp. %1").arg(k + 1));
    }
    btnimprtableau->setText(tr("&Imprimer"));
    btneffacerbis->setText(tr("&Effacer"));
}

void TableauDonnees::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retraduit();
        retraduitgrilles();
    }
    QWidget::changeEvent(event);
}

// The headings and the rows shown are written again in the interface's new language (the rows
// name the enzyme and the molecules); a grid left empty stays so.
void TableauDonnees::retraduitgrilles() {
    const LigneTableau entetes = entetestableau(m_.moderepresentation);
    const int pas = pastableau(m_.moderepresentation);
    const QLocale locale = localeaffichage();
    for (int k = 0; k < nbexperiences; ++k) {
        GrilleTexte& g = *grilles_[size_t(k)];
        if (g.texte(0, 1).isEmpty())
            continue;
        g.definirligne(0, entetes);
        int derniere = 0;
        while (derniere + 1 < rangeestableau && !g.texte(derniere + 1, 1).isEmpty()) {
            ++derniere;
            g.definirligne(derniere, lignetableau(m_, (derniere - 1) * pas, k, locale));
        }
        g.signalemodification(0, derniere);
    }
}

void TableauDonnees::initialisetableau() {
    const LigneTableau entetes = entetestableau(m_.moderepresentation);
    for (int k = 0; k < nbexperiences; ++k) {
        grilles_[size_t(k)]->definirligne(0, entetes);
        grilles_[size_t(k)]->signalemodification(0, 0);
        largeurscolonnes(k);
        vues_[size_t(k)]->setCurrentIndex(grilles_[size_t(k)]->index(0, 0));
    }
}

void TableauDonnees::affichelecontenudutableau() {
    const int pas = pastableau(m_.moderepresentation);
    effacetableau();
    initialisetableau();
    const QLocale locale = localeaffichage();
    for (int k = 0; k < nbexperiences; ++k) {
        // A file may bring counts that do not fit the grid: rows past its end are not shown.
        const int dernier = std::min<int>(m_.dernierpoint[size_t(k)], nbechantillons - 1);
        if (dernier <= 0)
            continue;
        GrilleTexte& g = *grilles_[size_t(k)];
        int derniererangee = 0;
        for (int i = 0; i <= dernier && i / pas + 1 < rangeestableau; i += pas) {
            derniererangee = i / pas + 1;
            g.definirligne(derniererangee, lignetableau(m_, i, k, locale));
        }
        g.signalemodification(1, derniererangee);
    }
}

void TableauDonnees::largeurscolonnes(int k) {
    for (int c = 0; c < colonnestableau; ++c)
        vues_[size_t(k)]->setColumnWidth(c, pixels(orvane::largeurscolonnes[size_t(c)] * echelle_));
}

void TableauDonnees::appliqueechelle(double echelle) {
    echelle_ = echelle;
    for (int k = 0; k < nbexperiences; ++k) {
        QTableView* vue = vues_[size_t(k)];
        vue->verticalHeader()->setDefaultSectionSize(vue->fontMetrics().height() + 4);
        largeurscolonnes(k);
    }
}

void TableauDonnees::effacetableau() {
    for (int k = 0; k < nbexperiences; ++k) {
        grilles_[size_t(k)]->efface();
        vues_[size_t(k)]->setCurrentIndex(grilles_[size_t(k)]->index(0, 0));
    }
}

} // namespace orvane
