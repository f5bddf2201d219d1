// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/verificationtextes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace orvane::test {

namespace {

// Removes the single ampersands that mark a keyboard shortcut and keeps a doubled one as a literal
// ampersand, so "&Save && exit" becomes "Save & exit", the text as it is drawn.
QString sansmnemonique(QString texte) {
    // Doubled ampersands are set aside first, or the removal below would delete them too.
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

// The widget's object name, when it has one, and its class, such as "ok QPushButton" or just
// "QLabel", so each report line points at one widget.
QString nom(const QWidget& w) {
    const QString objet = w.objectName().isEmpty() ? QString() : w.objectName() + QLatin1Char(' ');
    return QStringLiteral("%1%2").arg(objet, QString::fromLatin1(w.metaObject()->className()));
}

// Gathers the report lines shared by all the checks below, one line per problem, in the order the
// checks find them.
class Rapport {
  public:
    void ajoute(const QWidget& w, const QString& texte, QSize besoin, QSize place) {
        lignes << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                      .arg(nom(w), texte)
                      .arg(besoin.width())
                      .arg(besoin.height())
                      .arg(place.width())
                      .arg(place.height());
    }
    // Reports when either side is too small: a text needing 120x16 in a 100x20 box is reported for
    // its width alone.
    void verifie(const QWidget& w, const QString& texte, QSize besoin, QSize place) {
        if (besoin.width() > place.width() || besoin.height() > place.height())
            ajoute(w, texte, besoin, place);
    }
    void note(const QWidget& w, const QString& texte, const QString& probleme) {
        lignes << QStringLiteral("%1 \"%2\": %3").arg(nom(w), texte, probleme);
    }
    QStringList lignes;
};

// The rectangle a label lays its text out in, as QLabel computes it.
QRect rectetexte(const QLabel& l) {
    // The margin is taken off all four sides of the contents rectangle, which already excludes the
    // frame.
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int retrait = l.indent();
    // A negative indent on a framed label means half the width of an "x" less the margin: with an
    // "x" 8 pixels wide and no margin the indent is 4.
    if (retrait < 0 && l.frameWidth() > 0)
        retrait = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    // The indent only shrinks the sides the text is aligned to, so a centred label loses nothing
    // across.
    if (retrait > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + retrait);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - retrait);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + retrait);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - retrait);
    }
    return r;
}

// Rich text is skipped because its laid-out size does not come from plain font metrics.
void verifieetiquette(Rapport& r, const QLabel& l) {
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText)
        return;
    // A label only turns its ampersands into a shortcut when it has a buddy; otherwise they are
    // drawn and must be measured.
    const QString texte = l.buddy() ? sansmnemonique(l.text()) : l.text();
    const QRect place = rectetexte(l);
    const QFontMetrics fm = l.fontMetrics();
    // Without word wrap the width given to boundingRect does not constrain the text, so an
    // unwrapped line is measured at its full length.
    const int drapeaux = l.wordWrap() ? int(Qt::TextWordWrap) : 0;
    // With word wrap a word wider than the box still overflows it sideways.
    const QRect besoin = fm.boundingRect(QRect(0, 0, place.width(), 0), drapeaux, texte);
    r.verifie(l, texte, besoin.size(), place.size());
}

// Check boxes, radio buttons, push buttons and tool buttons all arrive here, since each is a
// QAbstractButton.
void verifiebouton(Rapport& r, const QAbstractButton& b) {
    const QString texte = sansmnemonique(b.text());
    if (texte.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&b);
    // The style gets the raw text, ampersands and all, as the button would give it; only the
    // measured text is stripped.
    option.text = b.text();
    option.iconSize = b.iconSize();
    QStyle::SubElement contenu = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b))
        contenu = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b))
        contenu = QStyle::SE_RadioButtonContents;
    // The contents rectangle leaves out the indicator of a check box or radio button and the bevel
    // of a push button.
    QRect place = b.style()->subElementRect(contenu, &option, &b);
    // A tool button gets its own rectangle less one pixel on each side instead of the push
    // button's contents.
    if (qobject_cast<const QToolButton*>(&b))
        place = b.rect().adjusted(1, 1, -1, -1);
    const QFontMetrics fm = b.fontMetrics();
    r.verifie(b, texte, QSize(fm.horizontalAdvance(texte), fm.height()), place.size());
}

// Every entry of the list is measured against the edit field, not only the one shown, so an entry
// too long to show is reported even when it is not selected.
void verifieliste(Rapport& r, const QComboBox& c) {
    QStyleOptionComboBox option;
    option.initFrom(&c);
    option.editable = c.isEditable();
    option.frame = c.hasFrame();
    option.currentText = c.currentText();
    // The label is drawn one pixel inside the edit field on each side.
    const QRect place =
        c.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c)
            .adjusted(1, 0, -1, 0);
    const QFontMetrics fm = c.fontMetrics();
    for (int i = 0; i < c.count(); ++i)
        r.verifie(c, c.itemText(i), QSize(fm.horizontalAdvance(c.itemText(i)), fm.height()),
                  place.size());
}

// A frame is only reported when its caption's rectangle reaches outside the frame's own rectangle;
// the space it has is the part of the caption that lies inside.
void verifiecadre(Rapport& r, const QGroupBox& g) {
    if (g.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = g.alignment();
    const QRect titre =
        g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
    if (!g.rect().contains(titre))
        r.ajoute(g, g.title(), titre.size(), g.rect().intersected(titre).size());
}

// Each tab needs its caption plus the style's horizontal tab spacing, both in the tab bar's font.
void verifieonglets(Rapport& r, const QTabBar& t) {
    const int marge = t.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &t);
    const QFontMetrics fm = t.fontMetrics();
    for (int i = 0; i < t.count(); ++i) {
        const QString texte = sansmnemonique(t.tabText(i));
        const QRect onglet = t.tabRect(i);
        r.verifie(t, texte, QSize(fm.horizontalAdvance(texte) + marge, fm.height()), onglet.size());
        // A tab partly past either end of the bar is cut off even when its own size is large
        // enough.
        if (onglet.right() >= t.width() || onglet.left() < 0)
            r.note(t, texte, QStringLiteral("tab outside the tab bar"));
    }
    // A tab bar too short for its tabs shows scroll arrows as tool buttons among its children;
    // each visible one adds a line.
    for (const QToolButton* fleche : t.findChildren<QToolButton*>())
        if (fleche->isVisible())
            r.note(t, QString(), QStringLiteral("tabs hidden behind scroll arrows"));
}

// Reports the first cell of each column that overflows, not every row alike.
void verifietableau(Rapport& r, const QTableView& v) {
    const QAbstractItemModel* modele = v.model();
    if (!modele)
        return;
    // The padding is the focus frame margin plus one pixel, on each side of the cell.
    const int marge = 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
    const QFontMetrics fm(v.font());
    if (v.horizontalHeader()->length() > v.viewport()->width())
        r.note(v, QString(), QStringLiteral("columns hidden behind a scroll bar"));
    const int grille = v.showGrid() ? 1 : 0; // each cell gives a pixel to its grid line
    // Columns are the outer loop so that the break below stops the rows of one column and moves on
    // to the next.
    for (int colonne = 0; colonne < modele->columnCount(); ++colonne)
        for (int rangee = 0; rangee < modele->rowCount(); ++rangee) {
            const QString texte = modele->index(rangee, colonne).data().toString();
            // A cell of several lines needs its widest line, each line's height.
            const QStringList lignes = texte.split(QLatin1Char('\n'));
            int largeur = 0;
            for (const QString& ligne : lignes)
                largeur = std::max(largeur, fm.horizontalAdvance(ligne));
            const QSize besoin(largeur + marge, fm.height() * int(lignes.size()));
            // Both sizes come from the view, so the check uses the widths and heights the window
            // actually shows.
            const QSize place(v.columnWidth(colonne) - grille, v.rowHeight(rangee) - grille);
            if (texte.isEmpty() ||
                (besoin.width() <= place.width() && besoin.height() <= place.height()))
                continue;
            // The row number tells which cell in the column overflowed.
            r.ajoute(v, QStringLiteral("%1 (row %2)").arg(texte).arg(rangee), besoin, place);
            break;
        }
}

// A widget that lies partly outside one of its parents is cut off where it overflows.
void verifiedansparents(Rapport& r, const QWidget& w, const QString& texte) {
    // The rectangle is moved into each parent's coordinates in turn, stopping at the widget's
    // window; a 100-pixel-wide child at x = 50 in a 120-pixel-wide parent spans 50 to 149 and is
    // reported.
    QRect rect = w.rect();
    for (const QWidget* enfant = &w; enfant->parentWidget() && !enfant->isWindow();
         enfant = enfant->parentWidget()) {
        rect.translate(enfant->pos());
        const QRect parent = enfant->parentWidget()->rect();
        if (!parent.contains(rect)) {
            r.note(w, texte, QStringLiteral("lies outside %1").arg(nom(*enfant->parentWidget())));
            return;
        }
    }
}

// The raw text, ampersands included, used to name the widget in notes about its placement.
QString texteaffiche(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    if (const auto* c = qobject_cast<const QComboBox*>(&w))
        return c->currentText();
    return {};
}

// Decides which widgets must carry an accessible name for the check of unnamed controls.
bool estcontrole(const QWidget& w) {
    // This test comes first because a scroll bar is also a QAbstractSlider and would otherwise
    // count as a control.
    if (qobject_cast<const QScrollBar*>(&w))
        return false; // scroll bars belong to their view
    if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
        qobject_cast<const QComboBox*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
        qobject_cast<const QTabBar*>(&w) || qobject_cast<const QAbstractItemView*>(&w))
        return true;
    // A boxed label shows a value: it must say which.
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->frameShape() != QFrame::NoFrame;
    // Drawing areas (the plot and its axis strips) take the mouse.
    return w.hasMouseTracking() && w.testAttribute(Qt::WA_OpaquePaintEvent);
}

// What a screen reader announces. A value label's own text is its value, not its name, and
// the caption of the frame around a control names the frame, not the control.
QString nomaccessible(QWidget& w) {
    // A combo box does not take its accessible name on trust: it goes through the check against
    // its current text below.
    const auto* liste = qobject_cast<const QComboBox*>(&w);
    if (!w.accessibleName().isEmpty() && !liste)
        return w.accessibleName();
    // A label without an accessible name of its own has no name, since its text is its value.
    if (qobject_cast<const QLabel*>(&w))
        return {};
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&w);
    const QString n = interface ? interface->text(QAccessible::Name).trimmed() : QString();
    // A list named after its current entry says what is chosen, not what it is for.
    if (liste && n == liste->currentText())
        return {};
    // Buttons are exempt because a check box or radio button in a frame may well repeat the
    // caption on purpose.
    const auto* cadre = qobject_cast<const QGroupBox*>(w.parentWidget());
    if (cadre && !qobject_cast<const QAbstractButton*>(&w) && n == cadre->title())
        return {};
    return n;
}

} // namespace

// Every visible descendant of the window is checked in the order findChildren returns them, and
// the lines of all checks go into one report.
QStringList textescoupes(const QWidget& fenetre) {
    Rapport r;
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        // A widget gets at most one box check, chosen by the first type it matches; a table view
        // is checked as a table, not for its own text.
        if (const auto* l = qobject_cast<const QLabel*>(w))
            verifieetiquette(r, *l);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            verifiebouton(r, *b);
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            verifieliste(r, *c);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            verifiecadre(r, *g);
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            verifieonglets(r, *t);
        else if (const auto* v = qobject_cast<const QTableView*>(w))
            verifietableau(r, *v);
        // Every widget with a text is also checked against its parents, whatever its box check
        // found.
        const QString texte = texteaffiche(*w);
        if (!texte.isEmpty())
            verifiedansparents(r, *w, texte);
    }
    return r.lignes;
}

// Returns the names built by nom for each visible control without an accessible name; an empty
// list means every one is named.
QStringList controlessansnom(const QWidget& fenetre) {
    QStringList sansnom;
    // Widgets are taken non-const because the accessibility query needs a non-const object.
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisible() || !estcontrole(*w))
            continue;
        if (nomaccessible(*w).isEmpty())
            sansnom << nom(*w);
    }
    return sansnom;
}

} // namespace orvane::test
