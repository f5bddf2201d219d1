// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierenigme.h"

namespace orvane::test {

// A mystery with every setting away from its default, and names easy to look for in files.
inline Enigme enigmeexemple() {
    Enigme e{QStringLiteral("Enzyme X"), QStringLiteral("K7QM"), {}};
    Reglages& r = e.reglages;
    r.enzymecreee = true;
    r.kmcree = 37;
    r.vmcree = 2.3;
    r.tdenatcree = 81;
    r.actionph = -4;
    r.actiontemperature = 6;
    r.phoptimal = 3;
    r.tressensibleph = true;
    r.nomenzymecreee = QStringLiteral("Uréase secrète");
    r.nomsubstratcree = QStringLiteral("Urée");
    r.nominc = QStringLiteral("Inhibiteur A");
    r.nomic = QStringLiteral("Inhibiteur B");
    r.inhibiteursinverses = true; // "Inhibiteur A" is the competitive one
    r.simulealea = true;
    r.amplitudealea = 0.07f;
    r.tdenatvariable = true;
    r.amplitudetdenat = 5;
    return e;
}

} // namespace orvane::test
