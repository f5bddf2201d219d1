// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;

namespace orvane {

// The typed points of an analysis page: a table of numeric columns that takes a spreadsheet's
// paste (Ctrl+V or its button, from the current row), and its "Coller" and "Vider" buttons.
class TableauSaisie : public QObject {
    Q_OBJECT
  public:
    // The table at `place`, the two buttons one above the other from `boutons`.
    TableauSaisie(QWidget* parent, QRect place, QPoint boutons, const QStringList& colonnes);

    // The rows of as many numbers as columns; `illisibles()` counts the others but the empty.
    std::vector<std::vector<double>> lignes();
    int illisibles() const { return illisibles_; }
    // Lines of the last paste that were not numbers enough.
    int collageignore() const { return collageignore_; }
    void colle(const QString& texte);
    // The rows follow the window's scale.
    void definirechelle(double echelle);

    QTableWidget* table = nullptr;
    QPushButton* coller = nullptr;
    QPushButton* vider = nullptr;

  signals:
    // Typed into or pasted: the page takes the typed points.
    void saisi();
    // Emptied.
    void vide();

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    int colonnes_;
    int illisibles_ = 0;
    int collageignore_ = 0;
};

} // namespace orvane
