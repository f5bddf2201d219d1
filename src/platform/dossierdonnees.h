// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The program's data folder (the guide and its pictures, the practicals in "Exemples"):
// share/orvane beside the installed program's bin folder, or share/orvane in the build
// folder when run from there. Empty when neither exists.
QString dossierdonnees();

// The practicals' folder, "Exemples" in the data folder; empty when missing.
QString dossierexemples();

} // namespace orvane
