// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The folder the file dialogs last opened or saved in, kept between runs in the toolkit's
// preferences; empty when none was kept or it no longer exists.
QString dernierdossier();
void retientdossier(const QString& cheminfichier);

} // namespace orvane
