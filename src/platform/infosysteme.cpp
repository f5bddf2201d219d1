// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/infosysteme.h"

#include <QProcess>
#include <QStandardPaths>

namespace orvane {

const std::vector<OutilInfosSysteme>& outilsinfosysteme() {
    // Built on the first call and shared afterwards. The order of the entries is the order in
    // which lanceinfosysteme searches.
    static const std::vector<OutilInfosSysteme> outils{
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("info")}},
        {QStringLiteral("mate-system-monitor"), {QStringLiteral("--show-system-tab")}},
        {QStringLiteral("xfce4-about"), {}},
        {QStringLiteral("hardinfo"), {}},
    };
    return outils;
}

bool lanceinfosysteme() {
    for (const OutilInfosSysteme& outil : outilsinfosysteme()) {
        // findExecutable searches the PATH and gives an empty string when the program is absent.
        const QString chemin = QStandardPaths::findExecutable(outil.programme);
        // Only the first tool found is tried. If it fails to start, the result is false and the
        // tools after it are not tried.
        if (!chemin.isEmpty())
            return QProcess::startDetached(chemin, outil.arguments);
    }
    return false;
}

} // namespace orvane
