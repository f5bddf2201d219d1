// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/proprietessaisie.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The typed-table fuzzing corpus, minimised, and the inputs that once broke the analysis: every
// paste must give finite plots and texts that fit.
TEST(CorpusSaisie, EveryPasteGivesFinitePlotsAndTextsThatFit) {
    QDirIterator it(QStringLiteral(ORVANE_CORPUS_SAISIE), QDir::Files);
    int fichiers = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << it.fileName().toStdString();
        EXPECT_EQ(fuzz::verifiesaisie(f.readAll()), "") << it.fileName().toStdString();
        ++fichiers;
    }
    EXPECT_GT(fichiers, 0) << "no corpus in " << ORVANE_CORPUS_SAISIE;
}

} // namespace
} // namespace orvane
