// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The extension of entry `rang` of a dialog filter, "Orvane|*.orv" giving ".orv" for entry 0;
// empty when it has none.
QString extensionfiltre(const QString& filtre, int rang = 0);

// The name a save writes to: the typed name, with the extension added unless it already ends
// with it, whatever the case ("TP1.2" becomes "TP1.2.orv", "TP1.ORV" stays).
QString nomavecextension(const QString& nom, const QString& extension);

} // namespace orvane
