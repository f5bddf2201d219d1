// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// Who reads a text: the user, in the interface's language, or a file, which keeps the French
// so that a file reads the same whatever language the program was in when it wrote it.
enum class Lecteur { utilisateur, fichier };

// `francais`, marked for translation under `contexte`, as `lecteur` reads it.
QString pour(Lecteur lecteur, const char* contexte, const char* francais);

} // namespace orvane
