// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/grille.h"

namespace orvane {

// Substrate-time mode picks 30, 60 or 120 (a span of 300 gives 60); the other modes step down from
// 500 to 2 as the span shrinks (700 gives 100, 30 gives 5).
int16_t pasxpour(ModeRepresentation mode, int d, int16_t precedent) {
    if (d < 0)
        return precedent;
    if (mode == ModeRepresentation::substrattemps)
        return d > 600 ? 120 : d >= 240 ? 60 : 30;
    if (d > 1000)
        return 500;
    if (d > 500)
        return 100;
    if (d > 100)
        return 50;
    if (d > 50)
        return 10;
    if (d > 20)
        return 5;
    return 2;
}

// A span of 100 gives 20, 50 gives 10, 13 gives 5, 6 gives 2, and 0 to 5 gives 1, so any span of
// zero or more yields a step of at least 1.
int16_t pasypour(int d, int16_t precedent) {
    if (d < 0)
        return precedent;
    if (d > 80)
        return 20;
    if (d >= 40)
        return 10;
    if (d >= 13)
        return 5;
    if (d >= 6)
        return 2;
    return 1;
}

std::vector<ElementImpression> etiquettex(ModeRepresentation mode, int x) {
    if (mode == ModeRepresentation::substrattemps)
        return {double(x / 60), QStringLiteral("'"), double(x % 60)};
    if (mode == ModeRepresentation::vitesseph)
        return {x / 10.0};
    return {double(x)};
}

} // namespace orvane
