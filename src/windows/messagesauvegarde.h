// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/echececriture.h"

#include <QString>

namespace orvane {

// The message of a failed save: "Impossible de sauvegarder le fichier", then the file's name
// and why, in the interface's language.
QString messagesauvegarde(const QString& chemin, RaisonEchec raison);

} // namespace orvane
