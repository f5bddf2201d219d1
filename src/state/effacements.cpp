// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/effacements.h"

namespace orvane {

// Only numexp, dernierpoint and, on request, the shown flags change; readers skip old samples
// through numexp -1 and dernierpoint 0.
void videstore(Mesures& m, bool reaffichecourbes) {
    m.numexp = -1;
    m.dernierpoint.fill(0);
    if (reaffichecourbes)
        m.courbeaffichee.fill(true);
}

bool retiredernier(Mesures& m) {
    if (m.numexp < 0)
        return false;
    --m.numexp;
    // After the decrement, numexp + 1 is the removed slot: from numexp 0, slot 0 is zeroed and the
    // store becomes empty.
    m.dernierpoint[size_t(m.numexp + 1)] = 0;
    return true;
}

} // namespace orvane
