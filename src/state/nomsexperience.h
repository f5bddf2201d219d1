// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QString>

namespace orvane {

enum class NomExperience { enzyme, substrat, autremol };

// The name of slot k's enzyme, substrate or other molecule as a reader sees it: a catalogue name
// in the interface's language, a name the user typed exactly as typed.
QString nomaffiche(const Mesures& m, int k, NomExperience quoi);

// Whether a slot read from a file was run with the custom enzyme: its enzyme and substrate names
// are the file's custom names, as a run stores them (cut to 13 characters). A file does not say
// which slots were custom; a slot run under custom names since renamed counts as catalogue.
bool nomsdelenzymecreee(const Mesures& m, int k, const QString& nomenzymecreee,
                        const QString& nomsubstratcree);

} // namespace orvane
