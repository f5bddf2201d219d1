// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/version.h"

#include "versionprogramme.h"

#include <QCoreApplication>

namespace orvane {

// The three numbers are filled into a translatable pattern of the "version" context, so a
// translation may reword it.
QString texteversion() {
    return QCoreApplication::translate("version", "Version %1.%2.%3")
        .arg(versionmajeure)
        .arg(versionmineure)
        .arg(versionrevision);
}

} // namespace orvane
