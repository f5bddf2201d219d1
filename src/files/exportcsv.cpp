// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exportcsv.h"

#include "files/encodage.h"
#include "files/fichierexperiences.h"

#include <algorithm>

namespace orvane {

namespace {

// Builds a heading field from a UTF-8 literal, so accented headings go through the same quoting
// and Windows-1252 rules as the labels.
QByteArray t(const char* utf8) {
    return champtexte(QString::fromUtf8(utf8));
}

} // namespace

QByteArray ecritcsv(const Mesures& m) {
    QByteArray o;
    // A numexp of -1 writes no block at all; a value past the last slot is capped at nbexperiences
    // - 1, so the slot arrays are never indexed beyond their end.
    const int derniere = std::min<int>(m.numexp, nbexperiences - 1);
    for (int k = 0; k <= derniere; ++k) {
        const auto s = size_t(k);
        o += lignechamps({t("Enzyme"), t("Substrat"), t("Autre molécule")});
        o += lignechamps({champtexte(m.nomenzyme[s]), champtexte(m.nomsubstrat[s]),
                          champtexte(m.nomautremol[s])});
        o += lignechamps({t("Mesure"), t("Température"), t("pH"), t("Conc. Substrat"),
                          t("Conc. Autre molécule"), t("Conc. Enzyme")});
        // The last point is inclusive and kept within the sample table: dernierpoint 0 writes one
        // sample line, and a negative value also writes just sample 0.
        const int fin = std::clamp<int>(m.dernierpoint[s], 0, nbechantillons - 1);
        for (size_t i = 0; i <= size_t(fin); ++i)
            ajouteechantillon(o, m, i, s);
    }
    return o;
}

} // namespace orvane
