// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The extension of entry `rang` of a dialog filter, "Orvane|*.orv" giving ".orv" for entry 0;
// empty when it has none.
QString extensionfiltre(const QString& filtre, int rang = 0);

// The name a save writes to, with entry `rang` of the dialog filter chosen: the typed name as
// it is when it ends with the extension of any of the filter's entries, whatever the case, so
// that the name chooses the format ("cr.odt" stays with the PDF type chosen, "TP1.ORV" stays);
// otherwise with the chosen entry's extension added ("TP1.2" becomes "TP1.2.orv").
QString nomavecextension(const QString& nom, const QString& filtre, int rang);

} // namespace orvane
