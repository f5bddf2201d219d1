// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nomprogramme.h"

#include <QCoreApplication>

namespace orvane {

void nommeprogramme() {
    // A QSettings built without arguments, as the language settings are, finds its storage from
    // these two names.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
}

} // namespace orvane
