// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/lecturebornee.h"
#include "support/delai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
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
    // Opening a FIFO with no writer would never return: past a short deadline the test
    // fails, and opens the other end itself so that the reader comes back.
    ASSERT_EQ(mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(chemin("tube"), chemin("lientube")));
    for (const char* nom : {"tube", "lientube"}) {
        const std::string fifo = chemin("tube").toStdString();
        test::Delai delai(std::chrono::seconds(3),
                          std::string("the FIFO \"") + nom + "\" to be refused without opening it",
                          [fifo] { test::liberefifo(fifo); });
        EXPECT_FALSE(litfichierborne(chemin(nom), 1000)) << nom;
    }
    {
        test::Delai delai(std::chrono::seconds(3), "/dev/zero to be refused");
        EXPECT_FALSE(litfichierborne(QStringLiteral("/dev/zero"), 1000));
    }
#endif
}

#ifdef Q_OS_UNIX
// The deadline itself: a step blocked opening a FIFO fails the test with the wait's name, and is
// released so that the test goes on.
TEST(LectureBornee, ABlockedOpenFailsNamedAfterItsDeadlineAndIsReleased) {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    ASSERT_EQ(mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    const std::string fifo = tube.toStdString();
    EXPECT_NONFATAL_FAILURE(
        {
            test::Delai delai(std::chrono::milliseconds(200), "the test's own FIFO",
                              [fifo] { test::liberefifo(fifo); });
            QFile f(tube);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)); // blocks until the deadline releases it
        },
        "for the test's own FIFO");
}
#endif

} // namespace
} // namespace orvane
