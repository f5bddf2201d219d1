// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The name a reader sees for a list text: a catalogue text (enzyme, substrate, other molecule)
// in the interface's language, anything else unchanged. The stored and written names stay
// French; only what is shown goes through here.
QString nomcatalogue(const QString& francais);

// Whether the text is one of the catalogue's list texts.
bool estnomcatalogue(const QString& texte);

} // namespace orvane
