// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

namespace orvane {

// A system-information program and the arguments that open it on its summary.
struct OutilInfosSysteme {
    QString programme;
    QStringList arguments;
};

// The desktops' own pages about the computer, KDE's information centre and GNOME's, Cinnamon's,
// MATE's and Xfce's, then a system profiler that runs on any desktop.
const std::vector<OutilInfosSysteme>& outilsinfosysteme();

// Starts the first of those tools found on the path, detached and without a shell. False
// when none is found or the one found cannot start.
bool lanceinfosysteme();

} // namespace orvane
