#include "files/lecturebornee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvane {
namespace {

TEST(LectureBornee, ReadsRegularFilesUpToTheLimitAndNothingElse) {
    QTemporaryDir dossier;
    const auto chemin = [&](const char* nom) { return dossier.filePath(QString::fromUtf8(nom)); };
    const auto ecrit = [&](const char* nom, qint64 taille) {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(taille, 'a'));
    };
    ecrit("limite", 1000);
    ecrit("trop", 1001);
    ecrit("vide", 0);
    EXPECT_EQ(litfichierborne(chemin("limite"), 1000), QByteArray(1000, 'a'));
    EXPECT_EQ(litfichierborne(chemin("vide"), 1000), QByteArray());
    EXPECT_FALSE(litfichierborne(chemin("trop"), 1000));
    EXPECT_FALSE(litfichierborne(chemin("absent"), 1000));
    EXPECT_FALSE(litfichierborne(dossier.path(), 1000));
    ASSERT_TRUE(QFile::link(chemin("limite"), chemin("lien")));
    EXPECT_EQ(litfichierborne(chemin("lien"), 1000), QByteArray(1000, 'a'));
#ifdef Q_OS_UNIX
    // Opening a FIFO with no writer would never return.
    ASSERT_EQ(mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(chemin("tube"), chemin("lientube")));
    EXPECT_FALSE(litfichierborne(chemin("tube"), 1000));
    EXPECT_FALSE(litfichierborne(chemin("lientube"), 1000));
    EXPECT_FALSE(litfichierborne(QStringLiteral("/dev/zero"), 1000));
#endif
}

} // namespace
} // namespace orvane
