// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exportcsv.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// Two small experiments with distinct values in every column, so that a swapped heading or
// field shows. The expected bytes are written by hand from the format: Windows-1252 ("é" is
// the byte E9), quoted texts, commas, CR LF after every line, nothing between blocks.
TEST(ExportCsv, HeadingsSeparatorsAndFieldsByteForByte) {
    auto m = std::make_unique<Mesures>();
    m->numexp = 1;
    m->nomenzyme = {QStringLiteral("Amylase"), QStringLiteral("Thréonine désaminase")};
    m->nomsubstrat = {QStringLiteral("Amidon"), QStringLiteral("Thréonine")};
    m->nomautremol = {QStringLiteral("Aucune"), QStringLiteral("Valine, 5")};
    m->dernierpoint = {1, 0};
    for (size_t i = 0; i < 2; ++i) {
        m->tabvaleur[i][0] = i == 0 ? 50.0f : 49.25f;
        m->tabtemperature[i][0] = 37;
        m->tabph[i][0] = 7.5f;
        m->tabsubstrat[i][0] = 60;
        m->tabautremol[i][0] = 2;
        m->tabenzyme[i][0] = 8;
    }
    m->tabvaleur[0][1] = -0.125f;
    m->tabtemperature[0][1] = 41;
    m->tabph[0][1] = 12.3f;
    m->tabsubstrat[0][1] = 600;
    m->tabautremol[0][1] = 10;
    m->tabenzyme[0][1] = 3;
    m->tabvaleur[2][0] = 99; // beyond the last sample: not exported

    const QByteArray entetes = "\"Enzyme\",\"Substrat\",\"Autre mol\xe9"
                               "cule\"\r\n";
    const QByteArray colonnes = "\"Mesure\",\"Temp\xe9rature\",\"pH\",\"Conc. Substrat\","
                                "\"Conc. Autre mol\xe9"
                                "cule\",\"Conc. Enzyme\"\r\n";
    const QByteArray attendu = entetes + "\"Amylase\",\"Amidon\",\"Aucune\"\r\n" + colonnes +
                               "50,37,7.5,60,2,8\r\n"
                               "49.25,37,7.5,60,2,8\r\n" +
                               entetes +
                               "\"Thr\xe9onine d\xe9saminase\",\"Thr\xe9onine\",\"Valine, 5\"\r\n" +
                               colonnes + "-0.125,41,12.3,600,10,3\r\n";
    const QByteArray ecrit = ecritcsv(*m);
    EXPECT_EQ(ecrit, attendu) << "written:\n" << ecrit.toStdString();
}

} // namespace
} // namespace orvane
