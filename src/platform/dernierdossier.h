// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The folder the file dialogs last opened or saved in, kept between runs in the toolkit's
// preferences; empty when none was kept or it no longer exists.
QString dernierdossier();
// The folder a save starts in: the one last used, unless the user may not write there (the
// installed practicals' folder, once a practical is opened); then their documents folder, or
// their home. Empty, like dernierdossier(), to start in the current folder.
QString dossierenregistrement();
void retientdossier(const QString& cheminfichier);

} // namespace orvane
