// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/lecteur.h"

#include <QCoreApplication>

namespace orvane {

QString pour(Lecteur lecteur, const char* contexte, const char* francais) {
    // The French literal is both the file text and the translation key; Qt returns it unchanged
    // when no translation exists.
    if (lecteur == Lecteur::fichier)
        return QString::fromUtf8(francais);
    return QCoreApplication::translate(contexte, francais);
}

} // namespace orvane
