// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/version.h"

#include "versionprogramme.h"

namespace orvane {

QString texteversion() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(versionmajeure)
        .arg(versionmineure)
        .arg(versionrevision);
}

} // namespace orvane
