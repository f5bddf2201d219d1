// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"

namespace orvane {

// The custom enzyme attacks every substrate; otherwise each case returns a comparison, so the
// result is 1 or 0, and an index outside the enzyme list gives 0.
int specificite(int enzyme, int substrat, bool enzymecreee) {
    if (enzymecreee)
        return 1;
    switch (enzyme) {
    case amylase:
        return substrat == amidon;
    case pepsine:
    case trypsine:
        return substrat == gelatine || substrat == ovalbumine;
    case threoninedesaminase:
        return substrat == threonine;
    case invertase:
        return substrat == saccharose;
    case maltase:
        return substrat == maltose;
    case hexokinase:
        return substrat == glucose;
    default:
        return 0;
    }
}

int indextdenat(int enzyme) {
    if (enzyme < 0 || enzyme > hexokinase)
        return -1;
    // Entry 6 belongs to the custom enzyme, so hexokinase (6) moves to entry 7 while indices 0 to
    // 5 keep their own.
    return enzyme == hexokinase ? 7 : enzyme;
}

} // namespace orvane
