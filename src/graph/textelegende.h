// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/lecteur.h"
#include "state/mesures.h"

#include <QString>

namespace orvane {

// The conditions at the start of experiment k, as the legends and the print page show them:
// "Amylase ( 5) Amidon ( 50) Aucune ( 0) 37°C pH: 7". Numbers have a blank before them when
// not negative and a point as decimal separator whatever the locale. The user reads catalogue
// names in the interface's language; a file gets the stored French ones.
QString textelegende(const Mesures& m, int k, Lecteur lecteur = Lecteur::utilisateur);

} // namespace orvane
