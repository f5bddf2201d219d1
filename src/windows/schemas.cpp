// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/schemas.h"

#include "platform/centrefenetre.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace orvane {

namespace {

// One molecule tab: its caption, marked for translation, the molecule it shows, and where its
// image goes, as x, y, width and height in twips from the tab control's top-left corner.
struct Tableau {
    const char* legende;
    Molecule molecule;
    QRect place;
};

// The six molecule tabs, in the order they follow the schema's tab; the captions are marked under
// the dialog's context so that `tr` in the constructor finds their translations, and the '&' in
// one makes an access key for that tab.
const Tableau tableaux[] = {
    {QT_TRANSLATE_NOOP("orvane::Schemas", "Amylase"), Molecule::amylase, {1320, 720, 8835, 7365}},
    {QT_TRANSLATE_NOOP("orvane::Schemas", "Pepsine"), Molecule::pepsine, {1800, 720, 8220, 7425}},
    {QT_TRANSLATE_NOOP("orvane::Schemas", "Trypsine"), Molecule::trypsine, {2160, 600, 7410, 7335}},
    {QT_TRANSLATE_NOOP("orvane::Schemas", "&Thréonine déaminase"),
     Molecule::threoninedeaminase,
     {1320, 960, 9165, 6060}},
    {QT_TRANSLATE_NOOP("orvane::Schemas", "Maltase"), Molecule::maltase, {1800, 1080, 8745, 5835}},
    {QT_TRANSLATE_NOOP("orvane::Schemas", "Hexokinase"),
     Molecule::hexokinase,
     {1200, 1200, 9030, 5340}},
};

// A colour key for the pepsine tab: the text in the given colour, sized to that text so that a
// zero size given to `place` keeps it.
QLabel* cle(QWidget* parent, const QString& texte, const QColor& couleur) {
    auto* l = new QLabel(texte, parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, couleur);
    l->setPalette(palette);
    l->adjustSize();
    return l;
}

// The caption without its access-key markers, e.g. "&Thréonine déaminase" gives "Thréonine
// déaminase", so a screen reader does not read the '&'.
QString sansacces(QString texte) {
    return texte.remove(QLatin1Char('&'));
}

} // namespace

// Every tab's contents are only recorded through `place` while being built; they are moved into
// position by `placecontenus`.
Schemas::Schemas(const Horloge& horloge, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Schémas et images"));
    setFixedSize(rectwips(0, 0, 12000, 8700).size());
    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(rectwips(120, 120, 11655, 8055));
    SSTab1->tabBar()->setAccessibleName(windowTitle());

    // `onglet` adds the tab before the schema is created on its page, so the schema's tab comes
    // first.
    schema = new SchemaInteractif(horloge, onglet(tr("Schéma")));
    place(schema, {120, 720, 11415, 7215});
    for (const Tableau& t : tableaux) {
        const QString legende = tr(t.legende);
        QWidget* page = onglet(legende);
        auto* image = new ImageMolecule(t.molecule, page);
        image->setAccessibleName(sansacces(legende));
        place(image, {t.place.x(), t.place.y(), t.place.width(), t.place.height()});
        // Only the pepsine tab carries a key: a blue label for the enzyme and a green one for the
        // substrate, 360 twips apart, each at its own size.
        if (t.molecule == Molecule::pepsine) {
            place(cle(page, tr("pepsine"), QColor(0, 0, 192)), {120, 1200, 0, 0});
            place(cle(page, tr("substrat "), QColor(0, 192, 0)), {120, 1560, 0, 0});
        }
    }

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setGeometry(rectwips(10440, 7200, 975, 735));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The pages sit under the tabs; their contents are placed from the tab control's corner
    // once the toolkit has laid the pages out, and again whenever it does.
    if (auto* pile = SSTab1->findChild<QStackedWidget*>())
        pile->installEventFilter(this);
    // A first placing now, so the contents stand where they belong even before the stack reports a
    // move or resize.
    placecontenus();
    SSTab1->setCurrentIndex(0);
    centrefenetre(*this);
}

// The page is created without a parent; `addTab` gives it to the tab control, and tabs appear in
// the order of the calls.
QWidget* Schemas::onglet(const QString& legende) {
    auto* page = new QWidget;
    SSTab1->addTab(page, legende);
    return page;
}

// A zero size keeps the widget's own size.
void Schemas::place(QWidget* w, QRect twips) {
    // Nothing moves here: `placecontenus` applies the entries, in the order they were recorded, at
    // each layout and scale change.
    places_.push_back({w, twips});
}

// Each position is scaled in the tab control's frame, then the page's own offset in that frame,
// already in current pixels, is taken off; e.g. at scale 1 with the page at (2, 25) in the
// control, a target of (100, 60) becomes (98, 35) in the page.
void Schemas::placecontenus() {
    for (const Place& p : places_) {
        const QPoint decalage = p.widget->parentWidget()->mapTo(SSTab1, QPoint(0, 0));
        const QRect r = rectwips(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        p.widget->move((QPointF(r.topLeft()) * echelle_).toPoint() - decalage);
        // A zero or negative width or height leaves the widget's size as it is.
        if (!r.size().isEmpty())
            p.widget->resize((QSizeF(r.size()) * echelle_).toSize());
    }
}

// The new scale only takes effect through the re-placing that follows.
void Schemas::definirechelle(double echelle) {
    echelle_ = echelle;
    placecontenus();
}

// Only the pages' stack is filtered: each of its moves or resizes places the contents again, and
// the event still goes on to its default handling.
bool Schemas::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placecontenus();
    return QDialog::eventFilter(objet, event);
}

} // namespace orvane
