// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tableausaisie.h"

#include "analysis/nombreslisibles.h"
#include "analysis/pointsvitesse.h"
#include "model/formats.h"
#include "platform/twips.h"
#include "windows/pageanalyse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace orvane {

namespace {

// The rows the table has at its creation and again after "Vider".
constexpr int lignesdepart = 20;

// A cell never typed into has no item and reads as empty; others lose surrounding spaces.
QString textecellule(const QTableWidget* t, int rangee, int colonne) {
    const QTableWidgetItem* item = t->item(rangee, colonne);
    return item ? item->text().trimmed() : QString();
}

// A spreadsheet's typing: leaving the last row forward (Tab from its last cell, Down, Enter)
// opens a new row instead of wrapping to the first, where the next number would overwrite a
// typed one; Enter commits the cell and goes down a row.
class TableSaisie final : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

  protected:
    // Only a forward move out of the last row opens one: Down keeps the column, Tab from the last
    // column starts the new row at column 0, e.g. with 20 rows and 3 columns, Tab from (19, 2)
    // appends row 20 and goes to (20, 0).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) override {
        const QModelIndex courant = currentIndex();
        const bool derniere = courant.isValid() && courant.row() == rowCount() - 1;
        const bool suivante =
            action == MoveDown || (action == MoveNext && courant.column() == columnCount() - 1);
        if (!derniere || !suivante)
            return QTableWidget::moveCursor(action, modificateurs);
        insertRow(rowCount());
        return model()->index(rowCount() - 1, action == MoveDown ? courant.column() : 0);
    }
    // The base call commits and closes the editor first, so the move down starts from the
    // committed cell.
    void closeEditor(QWidget* editeur, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editeur, hint);
        // The delegate ends an edit by Enter with this hint only.
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            descend();
    }
    // Enter counts only alone, or with the keypad flag; Shift+Enter and the like keep the table's
    // usual handling.
    void keyPressEvent(QKeyEvent* event) override {
        const bool entree = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!entree) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        // While a cell is edited, its editor's end goes down a row (`closeEditor`). Either way
        // the key stops here: it is the table's, never the window's default button.
        if (state() != EditingState)
            descend();
        event->accept();
    }

  private:
    // Going through `moveCursor` lets Enter on the last row open a new row too; an invalid index
    // leaves the current cell unchanged.
    void descend() {
        const QModelIndex suivant = moveCursor(MoveDown, Qt::NoModifier);
        if (suivant.isValid())
            setCurrentIndex(suivant);
    }
};

} // namespace

// The column count is fixed by the header labels given here; both this object and the table belong
// to `parent`.
TableauSaisie::TableauSaisie(QWidget* parent, QRect place, QPoint boutons,
                             const QStringList& colonnes)
    : QObject(parent), colonnes_(int(colonnes.size())) {
    table = new TableSaisie(lignesdepart, colonnes_, parent);
    table->setGeometry(place);
    table->setHorizontalHeaderLabels(colonnes);
    // Scale 1 sets the rows' height and the row numbers' width before the window gives its own
    // scale.
    definirechelle(1);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAccessibleName(tr("Points saisis"));
    table->horizontalHeader()->setAccessibleName(tr("Colonnes des points"));
    table->verticalHeader()->setAccessibleName(tr("Numéros des points"));
    // The table's top-left corner button, which selects every cell.
    if (auto* coin = table->findChild<QAbstractButton*>())
        coin->setAccessibleName(tr("Sélectionner tous les points"));
    // The filter sees paste keys before the table does, so a paste fills whole rows instead of one
    // cell.
    table->installEventFilter(this);
    // Both buttons are 1080 by 375 twips, the second 450 twips below the first.
    const QSize bouton = rectwips(0, 0, 1080, 375).size();
    coller = boutonanalyse(parent, tr("&Coller"), QRect(boutons, bouton));
    vider = boutonanalyse(parent, tr("&Vider"), QRect(boutons + QPoint(0, pixels(450)), bouton));

    // Each cell typed into emits `saisi`, so the page reads the points again at each change.
    connect(table, &QTableWidget::itemChanged, this, &TableauSaisie::saisi);
    connect(coller, &QPushButton::clicked, this,
            [this] { colle(QApplication::clipboard()->text()); });
    // With the table's signals blocked, clearing emits no `saisi` per cell; `vide` is emitted once
    // instead, and the last paste's ignored lines are forgotten.
    connect(vider, &QPushButton::clicked, this, [this] {
        const QSignalBlocker bloque(table);
        table->clearContents();
        table->setRowCount(lignesdepart);
        // Typing starts again at the first row, in view.
        table->setCurrentCell(0, 0);
        table->scrollToTop();
        collageignore_ = 0;
        emit vide();
    });
}

// A row is kept only if every column reads as a number; a row of blank cells is skipped without a
// count, any other row adds to `illisibles_`, which each call starts again from 0, e.g. with three
// columns "1", "2", "" is counted, "", "", "" is not.
std::vector<std::vector<double>> TableauSaisie::lignes() {
    std::vector<std::vector<double>> l;
    illisibles_ = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        std::vector<double> nombres;
        bool vide = true;
        for (int c = 0; c < colonnes_; ++c) {
            const QString texte = textecellule(table, r, c);
            vide = vide && texte.isEmpty();
            if (const auto x = lisnombre(texte))
                nombres.push_back(*x);
        }
        if (vide)
            continue;
        if (int(nombres.size()) == colonnes_)
            l.push_back(std::move(nombres));
        else
            ++illisibles_;
    }
    return l;
}

// The parsed lines overwrite the table from the current row down, in the display locale's
// notation, appending rows past the end; signals stay blocked while writing so only one `saisi`
// follows.
void TableauSaisie::colle(const QString& texte) {
    const LectureLignes l = lislignes(texte, colonnes_);
    const QLocale locale = localeaffichage();
    {
        const QSignalBlocker bloque(table);
        // With no current cell `currentRow` is -1 and the paste starts at the first row.
        int rangee = std::max(table->currentRow(), 0);
        for (const std::vector<double>& ligne : l.lignes) {
            // The row advances by one per line, so once past the end it equals the row count and
            // the insertion appends.
            if (rangee >= table->rowCount())
                table->insertRow(rangee);
            for (int c = 0; c < colonnes_; ++c)
                table->setItem(rangee, c,
                               new QTableWidgetItem(textesaisie(ligne[size_t(c)], locale)));
            ++rangee;
        }
    }
    collageignore_ = l.lignesignorees;
    emit saisi();
}

// The row height is 285 twips and the row numbers' width 360 twips, each rounded to whole pixels
// at the scale.
void TableauSaisie::definirechelle(double echelle) {
    const auto n = [echelle](int twips) { return int(std::lround(pixels(twips) * echelle)); };
    table->verticalHeader()->setDefaultSectionSize(n(285));
    table->verticalHeader()->setMinimumWidth(n(360));
}

// The platform's paste shortcut on the table is taken here and the event stops; every other event
// goes on.
bool TableauSaisie::eventFilter(QObject* objet, QEvent* event) {
    if (objet == table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        colle(QApplication::clipboard()->text());
        return true;
    }
    return QObject::eventFilter(objet, event);
}

} // namespace orvane
