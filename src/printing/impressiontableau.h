// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

class QPrinter;

namespace orvane {

// Prints the samples of slot k as text lines, one job: the title, a blank line, the headings
// of the mode and one line per sample from 0 to the slot's last, in columns at twelfths of
// the page's width (a long text runs into the next column), pages following one another.
// Returns whether the job was sent.
bool imprimetableau(const Mesures& m, int k, QPrinter& imprimante);

} // namespace orvane
