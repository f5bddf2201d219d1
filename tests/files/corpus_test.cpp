// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/proprietes.h"
#include "fuzz/sessionfuzz.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace orvane {
namespace {

QList<std::pair<QString, QByteArray>> fichiers(const QString& dossier) {
    QList<std::pair<QString, QByteArray>> liste;
    QDirIterator it(dossier, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            liste.append({it.fileName(), f.readAll()});
    }
    return liste;
}

// The reader's minimised fuzzing corpus, sorted into the files it must load and those it must
// refuse; every file that loads must also hold the save-and-reload property.
TEST(CorpusLecteur, ValidFilesLoadAndSaveStablyInvalidOnesAreRefused) {
    const QString racine = QStringLiteral(ORVANE_CORPUS_LECTEUR);
    const auto valides = fichiers(racine + QStringLiteral("/valides"));
    const auto refuses = fichiers(racine + QStringLiteral("/refuses"));
    ASSERT_FALSE(valides.isEmpty());
    ASSERT_FALSE(refuses.isEmpty());
    for (const auto& [nom, octets] : valides) {
        const auto verdict = fuzz::verifielecture(octets);
        EXPECT_TRUE(verdict.charge) << nom.toStdString();
        EXPECT_EQ(verdict.defaut, "") << nom.toStdString();
    }
    for (const auto& [nom, octets] : refuses)
        EXPECT_FALSE(fuzz::verifielecture(octets).charge) << nom.toStdString();
}

// The writer's corpus: sessions whose states must save to files that load and save again to the
// same bytes.
TEST(CorpusEcrivain, ReachedStatesSaveToFilesThatReloadIdentically) {
    const auto sessions = fichiers(QStringLiteral(ORVANE_CORPUS_ECRIVAIN));
    ASSERT_FALSE(sessions.isEmpty());
    for (const auto& [nom, octets] : sessions) {
        const auto etat =
            fuzz::joue(reinterpret_cast<const uint8_t*>(octets.constData()), size_t(octets.size()));
        EXPECT_EQ(
            fuzz::verifieecriture(etat->programme.reglages, etat->programme.mesures, etat->listes),
            "")
            << nom.toStdString();
    }
}

} // namespace
} // namespace orvane
