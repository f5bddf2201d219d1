// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/peintreimpression.h"

#include <QPainter>
#include <QPrinter>

namespace orvane {

bool commenceimpression(QPainter& p, QPrinter& imprimante) {
    if (!p.begin(&imprimante))
        return false;
    // The printer's engine keeps the last transform a painter gave it (a snapshot's offset and
    // scale), and a new painter whose transform is the identity never gives it again: a table
    // printed after a snapshot would come out shifted down the sheet and off its bottom.
    p.resetTransform();
    return true;
}

} // namespace orvane
