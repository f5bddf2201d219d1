// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/grilletexte.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvane {

// The header colour is kept as the background of row 0.
GrilleTexte::GrilleTexte(QColor couleurentete, QObject* parent)
    : QAbstractTableModel(parent), couleurentete_(couleurentete) {}

// A flat table: a valid parent has no children, and the grid always has rangeestableau rows and
// colonnestableau columns.
int GrilleTexte::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rangeestableau;
}

int GrilleTexte::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colonnestableau;
}

// Row 0 is the header. It takes the given background and the palette's ButtonText colour for its
// text, while other rows keep the view's defaults. Display text comes straight from cellules_ at
// the index's row and column.
QVariant GrilleTexte::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool entete = index.row() == 0;
    switch (role) {
    case Qt::DisplayRole:
        return cellules_[index.row()][index.column()];
    case Qt::BackgroundRole:
        return entete ? QVariant(couleurentete_) : QVariant();
    case Qt::ForegroundRole:
        return entete ? QVariant(QGuiApplication::palette().color(QPalette::ButtonText))
                      : QVariant();
    default:
        return {};
    }
}

// A row outside the grid is ignored. Nothing is emitted, so the caller must call
// signalemodification over the rows it set before views show them.
void GrilleTexte::definirligne(int rangee, const LigneTableau& ligne) {
    if (rangee < 0 || rangee >= rangeestableau)
        return;
    cellules_[rangee] = ligne;
}

void GrilleTexte::efface() {
    for (auto& ligne : cellules_)
        ligne.fill(QString());
    // One dataChanged covers the whole grid, instead of one signal per row.
    signalemodification(0, rangeestableau - 1);
}

void GrilleTexte::signalemodification(int debut, int fin) {
    // The change spans rows debut to fin across every column.
    emit dataChanged(index(debut, 0), index(fin, colonnestableau - 1));
}

} // namespace orvane
