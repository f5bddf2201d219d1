// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QPrinter;

namespace orvane {

// Begins a print job on the printer, free of whatever an earlier job of the run left in it.
// Every printout begins here, so that each comes out the same whatever was printed before.
bool commenceimpression(QPainter& p, QPrinter& imprimante);

} // namespace orvane
