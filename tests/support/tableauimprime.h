// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/pdf.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace orvane::test {

// What a reader finds in the printed data table of a run over time: the sample numbers of the
// lines, in the order printed, the top of each page's first line, in points from the top of
// the sheet, and the number of lines that hold text. A print service may turn the text into
// drawn glyphs whose words poppler still places but can no longer read: the lines are then
// still counted.
struct TableauImprime {
    std::vector<int> echantillons;
    std::vector<double> hautspages;
    int lignes = 0;
};

inline TableauImprime litableauimprime(const QString& pdf) {
    TableauImprime t;
    // Time, pH, temperature, then the rest of the sample's line.
    static const QRegularExpression ligne(QStringLiteral("^\\s*(\\d+)\\s+\\d+,\\d\\s+\\d+\\s+\\S"),
                                          QRegularExpression::MultilineOption);
    for (auto it = ligne.globalMatch(textepdf(pdf)); it.hasNext();)
        t.echantillons.push_back(it.next().captured(1).toInt());
    std::map<int, std::vector<double>> hauts; // the tops of each page's words
    for (const MotPdf& mot : motspdf(pdf))
        hauts[mot.page].push_back(mot.boite.top());
    // A line's words may stand a little higher or lower than one another; lines are far apart.
    constexpr double ecartlignes = 3;
    for (auto& [page, tops] : hauts) {
        std::sort(tops.begin(), tops.end());
        t.hautspages.push_back(tops.front());
        for (size_t i = 0; i < tops.size(); ++i)
            t.lignes += i == 0 || tops[i] - tops[i - 1] > ecartlignes;
    }
    return t;
}

// Whether the table holds samples 0 to `dernier`, each once and in order.
inline bool echantillonscomplets(const TableauImprime& t, int dernier) {
    if (t.echantillons.size() != size_t(dernier + 1))
        return false;
    for (int i = 0; i <= dernier; ++i)
        if (t.echantillons[size_t(i)] != i)
            return false;
    return true;
}

} // namespace orvane::test
