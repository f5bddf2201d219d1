// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfacedessin.h"

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace orvane {

// One legend row of the legends dialog and the print page: the experiment's number, its
// colour swatch, the box that shows its curve (only the box shows: its caption is its name)
// and the conditions of the experiment in the narrow font.
struct RangeeLegende {
    QLabel* numero = nullptr;
    QLabel* couleur = nullptr;
    QCheckBox* affichee = nullptr;
    QLabel* legende = nullptr;
};

// The row of slot k, 0 to 9, in twips: slots 0 to 4 in the left column, 5 to 9 shifted right
// by `colonne`, one row every 240 from `haut`; the number stands `descente` lower.
RangeeLegende construitrangeelegende(QWidget* parent, int k, int haut, int colonne, int descente,
                                     QColor couleur);

// Writes the legend of slot k in its row; a screen reader reads it after the experiment's
// number ("Expérience 1 : Amylase ( 5) ..."), not the number alone.
void ecritlegende(QLabel* legende, int k, const QString& texte);

} // namespace orvane
