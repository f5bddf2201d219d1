// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fenetreanalyse.h"

#include "platform/twips.h"
#include "windows/pageenzyme.h"
#include "windows/pageinhibition.h"
#include "windows/pageph.h"
#include "windows/pagesubstrat.h"
#include "windows/pagetemperature.h"

#include <QEvent>
#include <QPushButton>
#include <QTabWidget>

namespace orvane {

namespace {

constexpr int marge = 60;          // twips around the pages and the buttons
constexpr int hauteurbouton = 420; // twips

} // namespace

FenetreAnalyse::FenetreAnalyse(const Mesures& mesures, Dialogues& dialogues, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("analyse"));
    // The pages only join pages_ here; place() hands them to the tab widget later, so the
    // retraduit() call below finds no tab yet and each tab gets its title from addTab instead.
    onglets = new QTabWidget(this);
    // A page per study, in the order of the tabs.
    substrat = ajoute(new PageSubstrat(mesures, dialogues));
    inhibition = ajoute(new PageInhibition(mesures, dialogues));
    temperature = ajoute(new PageTemperature(mesures, dialogues));
    ph = ajoute(new PagePh(mesures, dialogues));
    enzyme = ajoute(new PageEnzyme(mesures, dialogues));

    // The buttons start without text because retraduit() fills them, and the same call serves
    // again on each language change.
    btnexportcsv = boutonanalyse(this, QString(), {});
    btnexportgraphiques = boutonanalyse(this, QString(), {});
    btnfermer = boutonanalyse(this, QString(), {});
    retraduit();
    btnfermer->setDefault(true);
    // Each export acts on whichever page is in front at the moment of the click, not on the page
    // shown at opening.
    connect(btnexportcsv, &QPushButton::clicked, this, [this] { pagecourante()->exportecsv(); });
    connect(btnexportgraphiques, &QPushButton::clicked, this,
            [this] { pagecourante()->exportegraphiques(); });
    connect(btnfermer, &QPushButton::clicked, this, &FenetreAnalyse::accept);
    place();

    // The opening page is the first one whose mode matches the graph's representation mode; when
    // none matches, it is the substrate page, the first added. pages_ is never empty here, since
    // five pages were added.
    PageAnalyse* premiere = pages_.front();
    for (PageAnalyse* p : pages_)
        if (p->mode() == mesures.moderepresentation) {
            premiere = p;
            break;
        }
    montrepage(premiere);
}

void FenetreAnalyse::place() {
    // Every page gets the same minimum size, so the tab widget's minimum size hint covers a full
    // page whichever tab is in front.
    const QSize page = rectwips(0, 0, PageAnalyse::largeurpage, PageAnalyse::hauteurpage).size();
    for (PageAnalyse* p : pages_) {
        p->setMinimumSize(page);
        onglets->addTab(p, p->titre());
    }
    // The tabs hold a page with their bar and frame, whatever the style draws them with.
    const int m = pixels(marge);
    // minimumSizeHint is read only after all the tabs are added, so place() must run once the
    // pages are in pages_.
    onglets->setGeometry(QRect(QPoint(m, m), onglets->minimumSizeHint()));
    // QRect::bottom() and right() are one pixel short of top plus height and left plus width,
    // hence the +1 before the margin.
    const int haut = onglets->geometry().bottom() + 1 + m;
    const int largeur = onglets->geometry().right() + 1 + m;
    const int h = pixels(hauteurbouton);
    // The exports at the right of the plots' column, closing at the far right.
    const int droite = largeur - m;
    // In twips from the left margin, the points export spans 5880 to 8280 and the plots export
    // 8400 to 11040, leaving a 120-twip gap; closing keeps its right edge one margin from the
    // window's edge.
    btnfermer->setGeometry(droite - pixels(1380), haut, pixels(1380), h);
    btnexportgraphiques->setGeometry(m + pixels(5880 + 2520), haut, pixels(2640), h);
    btnexportcsv->setGeometry(m + pixels(5880), haut, pixels(2400), h);
    setFixedSize(largeur, haut + h + m);
}

void FenetreAnalyse::retraduit() {
    setWindowTitle(tr("Analyse des vitesses initiales"));
    onglets->setAccessibleName(tr("Études"));
    btnexportcsv->setText(tr("Exporter les &points..."));
    btnexportgraphiques->setText(tr("Exporter les &graphiques..."));
    btnfermer->setText(tr("&Fermer"));
    // The cast holds because place() only adds entries of pages_ as tabs.
    for (int i = 0; i < onglets->count(); ++i)
        onglets->setTabText(i, static_cast<PageAnalyse*>(onglets->widget(i))->titre());
}

void FenetreAnalyse::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retraduit();
}

PageAnalyse* FenetreAnalyse::pagecourante() const {
    return static_cast<PageAnalyse*>(onglets->currentWidget());
}

void FenetreAnalyse::montrepage(PageAnalyse* page) {
    onglets->setCurrentWidget(page);
    // The focus moves to the page's first control so the keyboard acts on the page as soon as it
    // is shown.
    page->premiercontrole()->setFocus();
}

// Only the pages are rescaled; the window's own geometry set in place() is not recomputed here.
void FenetreAnalyse::definirechelle(double echelle) {
    for (PageAnalyse* p : pages_)
        p->definirechelle(echelle);
}

} // namespace orvane
