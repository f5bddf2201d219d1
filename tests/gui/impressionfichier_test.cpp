// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/disqueplein.h"
#include "support/enfant.h"
#include "support/fenetreimpression.h"

#include <QDir>
#include <QFile>

namespace orvane {
namespace {

#ifdef Q_OS_UNIX

// A print to a PDF file behaves like every save of the program: when the disk fills, each
// printout says it failed, with its own message, and the previous file stays as it was, with
// nothing left beside it.
class ImpressionFichierTest : public test::FenetreImpression {
  protected:
    // In the child: each printout of a run onto `cible` fails and leaves it as it was.
    void chaqueimpressionechoue(const QString& cible) {
        struct Cas {
            Sortie sortie;
            const char* message;
            const char* titre;
        };
        const Cas cas[] = {
            {Sortie::tableau, "Impossible d'imprimer...", "Orvane"},
            {Sortie::page, "Impossible d'imprimer", "Impression..."},
            {Sortie::copie, "Impossible d'imprimer", "Impression..."},
        };
        demarre();
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.message);
            dialogues.appels.clear();
            imprime(c.sortie, cible);
            const auto messages = dialogues.messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message));
            EXPECT_EQ(messages[0].titre, QString::fromUtf8(c.titre));
            EXPECT_EQ(lit(cible), ancien);
        }
    }
    static QByteArray lit(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void ecrit(const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(octets), octets.size());
    }
    static QStringList contenu(const QString& d) {
        return QDir(d).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    const QByteArray ancien = "%PDF-1.4\n% le TP de la semaine dernière\n%%EOF\n";
};

// Every write of the child stops part-way, the print's own included.
TEST_F(ImpressionFichierTest, PrintsStoppedPartWayKeepThePreviousPdf) {
    if (test::roleenfant() == QStringLiteral("taille-limitee")) {
        const QString cible = qEnvironmentVariable("ORVANE_DOSSIER") + QStringLiteral("/tp.pdf");
        test::limitetaillefichiers(4096);
        chaqueimpressionechoue(cible);
        return;
    }
    ecrit(dossier.filePath(QStringLiteral("tp.pdf")), ancien);
    const auto enfant = test::relanceenfant(QStringLiteral("taille-limitee"), {},
                                            {{QStringLiteral("ORVANE_DOSSIER"), dossier.path()}});
    ASSERT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
    EXPECT_EQ(lit(dossier.filePath(QStringLiteral("tp.pdf"))), ancien);
    EXPECT_EQ(contenu(dossier.path()), QStringList{QStringLiteral("tp.pdf")});
}

// The file's own disk is full (a private tmpfs, where this machine lets a process mount one).
TEST_F(ImpressionFichierTest, FullDiskKeepsThePreviousPdf) {
    if (test::roleenfant() == QStringLiteral("disque-plein")) {
        const QString d = qEnvironmentVariable("ORVANE_DOSSIER");
        if (const auto raison = test::montepetitdisque(d))
            GTEST_SKIP() << raison->toStdString();
        ecrit(d + QStringLiteral("/tp.pdf"), ancien);
        test::remplisdisque(d + QStringLiteral("/remplissage"));
        chaqueimpressionechoue(d + QStringLiteral("/tp.pdf"));
        EXPECT_EQ(contenu(d),
                  (QStringList{QStringLiteral("remplissage"), QStringLiteral("tp.pdf")}));
        return;
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("disque")));
    const auto enfant = test::relancesurdisqueprive(QStringLiteral("disque-plein"),
                                                    dossier.filePath(QStringLiteral("disque")));
    if (!enfant.lance || enfant.saute)
        GTEST_SKIP() << "no private tmpfs can be mounted here: "
                     << enfant.sortie.right(400).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
}

#endif

} // namespace
} // namespace orvane
