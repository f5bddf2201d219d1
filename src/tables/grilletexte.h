// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/textestableau.h"

#include <QAbstractTableModel>
#include <QColor>
#include <array>

namespace orvane {

// A fixed text grid of 362 x 8 cells whose row 0 is a heading row in the slot's colour.
class GrilleTexte : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GrilleTexte(QColor couleurentete, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void definirligne(int rangee, const LigneTableau& ligne);
    const QString& texte(int rangee, int colonne) const { return cellules_[rangee][colonne]; }
    // Erases every cell, the heading row included.
    void efface();
    // Tells the views that rows [debut, fin] changed.
    void signalemodification(int debut, int fin);

  private:
    std::array<LigneTableau, rangeestableau> cellules_;
    QColor couleurentete_;
};

} // namespace orvane
