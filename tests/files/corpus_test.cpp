#include "files/fichierexperiences.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orvane {
namespace {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

// Replays the fuzzer's seed corpus (and any crash file added to it) through the same target.
TEST(CorpusLecteur, EveryInputIsReadWithoutCrashing) {
    const QDir dossier(QStringLiteral(ORVANE_CORPUS));
    const QStringList fichiers = dossier.entryList(QDir::Files);
    ASSERT_FALSE(fichiers.isEmpty());
    for (const QString& nom : fichiers) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        const QByteArray octets = f.readAll();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.constData()),
                                         size_t(octets.size())),
                  0);
        if (nom == QStringLiteral("demarrage.orv")) {
            EXPECT_TRUE(litfichier(octets)) << "the valid seed must load";
        }
    }
}

} // namespace
} // namespace orvane
