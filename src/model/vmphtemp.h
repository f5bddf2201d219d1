// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/etatmodele.h"
#include "model/reglages.h"
#include "model/tablesph.h"

namespace orvane {

// Computes Km and Vm from the conditions; forces `specificite` to 0 while denatured and sets
// the allosteric constants for "Thréonine désaminase".
void vmphtemp(const EntreesModele& entrees, const Reglages& reglages, const TablesPh& tableph,
              EtatModele& etat);

} // namespace orvane
