#pragma once

#include <QString>

namespace orvane {

// The extension a dialog filter names, "Orvane|*.orv" giving ".orv"; empty when it has none.
QString extensionfiltre(const QString& filtre);

// The name a save writes to: the typed name, with the extension added unless it already ends
// with it, whatever the case ("TP1.2" becomes "TP1.2.orv", "TP1.ORV" stays).
QString nomavecextension(const QString& nom, const QString& extension);

} // namespace orvane
