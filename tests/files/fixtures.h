// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace orvane::test {

// An experiment file written by hand from the format, not by the program's writer: the three
// header lines, then slot lines and 6010 sample records. Each part can be replaced to make a
// damaged file.
struct FichierMain {
    QByteArray ligne1 = "#FALSE#,10,1,72,0,0,7,\"Enzyme\",\"Substrat\",\"IC\",\"INC\",#FALSE#";
    QByteArray ligne2 = "#FALSE#,0";
    QByteArray ligne3 = "#FALSE#,0,360,0,50,0,0,\"Amylase\",\"Amidon\",\"Aucune\"";
    QByteArray numexp = "-1";
    QList<QByteArray> dernierpoints = QList<QByteArray>(10, "0");
    QList<QByteArray> etiquettes = QList<QByteArray>(10, "\"\",\"\",\"\"");
    // Sample records by line index 0 to 6009 (slot k, sample i at 601 k + i); others are zeros.
    QList<std::pair<int, QByteArray>> echantillons;
    QByteArray fin;

    QByteArray octets() const {
        QByteArray o = ligne1 + "\r\n" + ligne2 + "\r\n" + ligne3 + "\r\n" + numexp + ",";
        for (int k = 0; k < 10; ++k)
            o += dernierpoints[k] + "\r\n" + etiquettes[k] + "\r\n";
        QList<QByteArray> lignes(6010, "0,0,0,0,0,0");
        for (const auto& [index, ligne] : echantillons)
            lignes[index] = ligne;
        for (const QByteArray& l : lignes)
            o += l + "\r\n";
        return o + fin;
    }
};

} // namespace orvane::test
