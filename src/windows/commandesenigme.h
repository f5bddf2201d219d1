// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierenigme.h"
#include "model/tablesph.h"
#include "platform/dialogues.h"

class QWidget;

namespace orvane {

// "Enregistrer comme énigme..." (`feuille` false) and "Feuille du professeur..." (`feuille`
// true) for the custom enzyme `base`: asks the display name, ranges, number and seed, then
// writes one mystery file per variant (the chosen name followed by the variant's code), or
// the sheet listing the same variants with their true values.
void commandeenigme(QWidget& parent, Dialogues& dialogues, const TablesPh& tableph,
                    const Enigme& base, bool feuille);

} // namespace orvane
