// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierexperiences.h"
#include "files/fixtures.h"
#include "support/delai.h"
#include "support/disqueplein.h"
#include "support/enfant.h"
#include "support/fenetrefichiers.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <charconv>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

// The float that the seven-significant-digit text of `v` gives back.
float septchiffres(float v) {
    char tampon[32];
    const auto fin =
        std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 7);
    float r = 0;
    std::from_chars(tampon, fin.ptr, r);
    return r;
}

bool memesmesures(const Mesures& a, const Mesures& b) {
    return a.tabvaleur == b.tabvaleur && a.tabtemperature == b.tabtemperature &&
           a.tabph == b.tabph && a.tabsubstrat == b.tabsubstrat && a.tabenzyme == b.tabenzyme &&
           a.tabautremol == b.tabautremol && a.dernierpoint == b.dernierpoint &&
           a.nomenzyme == b.nomenzyme && a.nomsubstrat == b.nomsubstrat &&
           a.nomautremol == b.nomautremol && a.courbeaffichee == b.courbeaffichee &&
           a.numexp == b.numexp && a.moderepresentation == b.moderepresentation &&
           a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

// Splits CSV text into records of fields, quotes honoured, independently of the writer.
QList<QStringList> analysecsv(const QByteArray& octets) {
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool guillemets = false;
    const QString texte = QString::fromLatin1(octets);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar ch = texte[i];
        if (guillemets) {
            if (ch == '"')
                guillemets = false;
            else
                champ += ch;
        } else if (ch == '"') {
            guillemets = true;
        } else if (ch == ',') {
            champs << champ;
            champ.clear();
        } else if (ch == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
            champs << champ;
            champ.clear();
            lignes << champs;
            champs.clear();
            ++i;
        } else {
            champ += ch;
        }
    }
    return lignes;
}

// The save failure's message, as the user reads it: the sentence, the file, why.
QString echecsauvegarde(const QString& chemin, const char* raison) {
    return QStringLiteral("Impossible de sauvegarder le fichier « %1 » : %2.")
        .arg(chemin, QString::fromUtf8(raison));
}

class FichiersTest : public test::FenetreFichiersTest {
  protected:
    void exporte(const QString& c) {
        dialogues.fichiers.push_back(c);
        m().mnuexporter->trigger();
    }

    // The lines of a file the save command wrote, or -1 when it cannot be read.
    qsizetype lignes(const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("\r\n") : -1;
    }
    QStringList contenudossier(const QString& d) {
        return QDir(d).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // An experiment to save and a CSV far smaller than the toolkit's write buffer.
    void petiteexperience() {
        m().mnuvienzyme->trigger();
        demarre();
    }
    // Both save commands on `d`, which must each fail with the save message and `raison`.
    void enregistreetexporteechouent(const QString& d, const char* raison) {
        dialogues.appels.clear();
        exporte(d + QStringLiteral("/mesures.csv"));
        enregistre(d + QStringLiteral("/essai.orv"));
        ASSERT_EQ(dialogues.messages().size(), 2u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  echecsauvegarde(d + QStringLiteral("/mesures.csv"), raison));
        EXPECT_EQ(dialogues.messages()[1].texte,
                  echecsauvegarde(d + QStringLiteral("/essai.orv"), raison));
    }
    static constexpr const char* tailledepassee =
        "le fichier dépasse la taille que le système permet d'écrire";
    static constexpr const char* disqueplein = "le disque est plein";

    const QByteArray anciencsv = "\"ancien\",\"csv\"\r\n";
    const QByteArray ancienorv = test::FichierMain().octets();
};

TEST_F(FichiersTest, SavedExperimentsLoadBackAsTheyWere) {
    m().mnuviph->trigger();
    c().cboenzyme->setCurrentIndex(pepsine);
    c().cbosubstrat->setCurrentIndex(gelatine);
    demarre();
    c().cboenzyme->setCurrentIndex(trypsine);
    demarre();
    mesures().ymax = 3; // bounds changed before saving come back as the mode's defaults
    p->reglages.simulealea = true;
    p->reglages.amplitudealea = 0.04f;
    enregistre(chemin("essai.orv"));
    ASSERT_TRUE(QFile::exists(chemin("essai.orv")));
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Enregistrer"));
    EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Orvane|*.orv"));
    EXPECT_EQ(dialogues.appels.back().nominitial, QStringLiteral("*.orv"));
    const auto avant = std::make_unique<Mesures>(mesures());

    m().mnusubstrattemps->trigger();
    c().cboenzyme->setCurrentIndex(amylase);
    p->reglages = Reglages{};
    m().mnutableau->trigger();
    ouvre(chemin("essai.orv"));
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Ouvrir"));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseph);
    EXPECT_TRUE(m().mnuviph->isChecked());
    EXPECT_TRUE(m().mnugraphique->isChecked());
    EXPECT_EQ(mesures().numexp, 1);
    EXPECT_EQ(mesures().ymax, 4);
    for (size_t i = 0; i <= 140; ++i)
        for (size_t k = 0; k < 2; ++k) {
            ASSERT_EQ(mesures().tabvaleur[i][k], septchiffres(avant->tabvaleur[i][k]));
            ASSERT_EQ(mesures().tabph[i][k], septchiffres(avant->tabph[i][k]));
        }
    EXPECT_EQ(mesures().nomenzyme, avant->nomenzyme);
    EXPECT_TRUE(p->reglages.simulealea);
    EXPECT_EQ(p->reglages.amplitudealea, 0.04f);
    EXPECT_EQ(c().cboenzyme->currentText(), QStringLiteral("Trypsine"));
    EXPECT_EQ(c().cbosubstrat->currentText(), QStringLiteral("Gélatine"));

    m().mnutableau->trigger();
    EXPECT_EQ(fenetre->tableau()->grille(1).texte(1, 3), QStringLiteral("Trypsine : 5"));
}

TEST_F(FichiersTest, SubstrateSweepWithThreonineReloadsItsList) {
    m().mnuvisubstrat->trigger();
    c().cboenzyme->setCurrentIndex(threoninedesaminase);
    c().cbosubstrat->setCurrentIndex(threonine);
    demarre();
    enregistre(chemin("threo.orv"));
    m().mnusubstrattemps->trigger();
    ouvre(chemin("threo.orv"));
    EXPECT_EQ(c().cbosubstrat->currentText(), QStringLiteral("Thréonine"));
    EXPECT_EQ(mesures().dernierpoint[0], 600);
}

TEST_F(FichiersTest, BadFilesShowOneMessageAndChangeNothing) {
    demarre();
    c().hscrtemperature->setValue(30);
    mesures().xmax = 330;
    using test::FichierMain;
    FichierMain mode7;
    mode7.ligne3 = "#FALSE#,0,360,0,50,0,7,\"Amylase\",\"Amidon\",\"Aucune\"";
    FichierMain texte;
    texte.echantillons = {{3, "x,0,0,0,0,0"}};
    FichierMain suite;
    suite.fin = "0,0\r\n";
    const QByteArray complet = FichierMain().octets();
    const std::pair<const char*, QByteArray> fichiers[] = {
        {"vide.orv", QByteArray()},    {"tronque.orv", complet.left(complet.size() / 2)},
        {"suite.orv", suite.octets()}, {"mode7.orv", mode7.octets()},
        {"texte.orv", texte.octets()},
    };
    const auto avant = std::make_unique<Mesures>(mesures());
    const QImage image = fenetre->cadregraphique()->zone()->rendu();
    for (const auto& [nom, octets] : fichiers) {
        SCOPED_TRACE(nom);
        ouvrerefuse(nom, octets);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane V3"));
        EXPECT_TRUE(memesmesures(mesures(), *avant));
        EXPECT_EQ(c().hscrtemperature->value(), 30);
        EXPECT_EQ(fenetre->cadregraphique()->zone()->rendu(), image);
    }
    dialogues.appels.clear();
    ouvre(chemin("absent.orv"));
    EXPECT_EQ(dialogues.messages().size(), 1u);
    EXPECT_TRUE(memesmesures(mesures(), *avant));
}

// A file given on the command line, or dropped on the window, loads as "Ouvrir" loads it.
TEST_F(FichiersTest, AFileDroppedOrGivenAtStartLoadsAllOrNothing) {
    m().mnuviph->trigger();
    demarre();
    enregistre(chemin("tp.orv"));
    m().mnusubstrattemps->trigger();
    const auto depose = [&](const QString& fichier) {
        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile(fichier)});
        QDragEnterEvent entree(QPoint(100, 100), Qt::CopyAction, &donnees, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &entree);
        if (!entree.isAccepted())
            return false;
        QDropEvent depot(QPointF(100, 100), Qt::CopyAction, &donnees, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &depot);
        return depot.isAccepted();
    };
    ecrit(chemin("notes.txt"), "pas une expérience");
    EXPECT_FALSE(depose(chemin("notes.txt")));
    // During a timed run "Ouvrir" cannot be used: nor can a drop.
    vitesse(m().mnurapide2);
    demarre();
    EXPECT_FALSE(depose(chemin("tp.orv")));
    demarre();
    EXPECT_TRUE(depose(chemin("tp.orv")));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseph);
    EXPECT_EQ(mesures().numexp, 0);

    ecrit(chemin("abime.orv"), lit(chemin("tp.orv")).left(5000));
    const auto avant = std::make_unique<Mesures>(mesures());
    fenetre->fichiers().ouvrefichier(chemin("abime.orv"));
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte, QStringLiteral("Impossible de charger le fichier"));
    EXPECT_TRUE(memesmesures(mesures(), *avant));
}

TEST_F(FichiersTest, CancelledDialogsDoNothing) {
    demarre();
    const auto avant = std::make_unique<Mesures>(mesures());
    dialogues.fichiers.push_back(std::nullopt);
    touche(Qt::CTRL | Qt::Key_O);
    dialogues.fichiers.push_back(std::nullopt);
    touche(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_TRUE(memesmesures(mesures(), *avant));
}

TEST_F(FichiersTest, FailedSaveSaysSoAndKeepsThePreviousFile) {
    ecrit(chemin("garde.orv"), "contenu précédent");
    enregistre(chemin("absent/garde.orv"));
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte,
              echecsauvegarde(chemin("absent/garde.orv"), "son dossier n'existe pas"));
    QDir(dossier.path()).mkdir(QStringLiteral("repertoire.orv"));
    enregistre(chemin("repertoire.orv"));
    ASSERT_EQ(dialogues.messages().size(), 2u);
    EXPECT_EQ(dialogues.messages()[1].texte,
              echecsauvegarde(chemin("repertoire.orv"), "ce nom est celui d'un dossier"));
    EXPECT_TRUE(QFileInfo(chemin("repertoire.orv")).isDir());
    EXPECT_EQ(lit(chemin("garde.orv")), QByteArray("contenu précédent"));
    // A save that succeeds replaces the whole previous content.
    enregistre(chemin("garde.orv"));
    EXPECT_EQ(lit(chemin("garde.orv")).count("\r\n"), lignesfichier);
}

TEST_F(FichiersTest, CsvHasOneBlockPerExperiment) {
    exporte(chemin("vide.csv"));
    EXPECT_TRUE(QFile::exists(chemin("vide.csv")));
    EXPECT_TRUE(lit(chemin("vide.csv")).isEmpty());
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter CSV"));
    EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Format CSV|*.csv"));

    demarre();
    demarre();
    mesures().courbeaffichee[1] = false; // hidden curves are exported too
    exporte(chemin("temps.csv"));
    const auto lignes = analysecsv(lit(chemin("temps.csv")));
    ASSERT_EQ(lignes.size(), 2 * 364);
    EXPECT_EQ(lignes[0], (QStringList{"Enzyme", "Substrat",
                                      QString::fromLatin1("Autre mol\xe9"
                                                          "cule")}));
    EXPECT_EQ(lignes[1], (QStringList{"Amylase", "Amidon", "Aucune"}));
    EXPECT_EQ(lignes[2].size(), 6);
    EXPECT_EQ(lignes[3], (QStringList{"50", "37", "7", "50", "0", "5"}));
    EXPECT_EQ(lignes[364], lignes[0]);

    choisitmode(m().mnuviph);
    demarre();
    exporte(chemin("ph.csv"));
    EXPECT_EQ(analysecsv(lit(chemin("ph.csv"))).size(), 144);
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

#ifdef Q_OS_UNIX

// A child process whose file-size limit stops every write part-way: the export and the save
// say they failed, and the previous files stay as they were, with no temporary file left.
TEST_F(FichiersTest, WritesStoppedPartWayKeepThePreviousFilesAndSaySo) {
    if (test::roleenfant() == QStringLiteral("taille-limitee")) {
        petiteexperience();
        test::limitetaillefichiers(100);
        enregistreetexporteechouent(qEnvironmentVariable("ORVANE_DOSSIER"), tailledepassee);
        return;
    }
    ecrit(chemin("mesures.csv"), anciencsv);
    ecrit(chemin("essai.orv"), ancienorv);
    const auto enfant = test::relanceenfant(QStringLiteral("taille-limitee"), {},
                                            {{QStringLiteral("ORVANE_DOSSIER"), dossier.path()}});
    ASSERT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
    EXPECT_EQ(lit(chemin("mesures.csv")), anciencsv);
    EXPECT_EQ(lit(chemin("essai.orv")), ancienorv);
    EXPECT_EQ(contenudossier(dossier.path()),
              (QStringList{QStringLiteral("essai.orv"), QStringLiteral("mesures.csv")}));
}

// The program itself turns the file-size limit's signal into a failed write: a child that
// starts with the signal's default action, as a shell gives it, saves and writes a report past
// the limit, says so twice and runs to its end, where the signal would have ended it at once.
TEST_F(FichiersTest, SavesPastTheFileSizeLimitFailWithoutEndingTheProgram) {
    if (test::roleenfant() == QStringLiteral("limite-sans-signal")) {
        const QString d = qEnvironmentVariable("ORVANE_DOSSIER");
        petiteexperience();
        // The limit alone: what the signal does is the program's own choice.
        const rlimit limite{100, 100};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        enregistre(d + QStringLiteral("/essai.orv"));
        fenetre->rapport().ecrit(ChoixRapport{}, d + QStringLiteral("/rapport.pdf"));
        ASSERT_EQ(dialogues.messages().size(), 2u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  echecsauvegarde(d + QStringLiteral("/essai.orv"), tailledepassee));
        EXPECT_EQ(dialogues.messages()[1].texte,
                  echecsauvegarde(d + QStringLiteral("/rapport.pdf"), tailledepassee));
        return;
    }
    const auto enfant =
        test::relanceenfant(QStringLiteral("limite-sans-signal"),
                            {QStringLiteral("env"), QStringLiteral("--default-signal=XFSZ")},
                            {{QStringLiteral("ORVANE_DOSSIER"), dossier.path()}});
    EXPECT_TRUE(enfant.lance) << "the child ended before its test did:\n"
                              << enfant.sortie.right(2000).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.right(2000).toStdString();
    EXPECT_TRUE(contenudossier(dossier.path()).isEmpty());
}

// Each failure names the file and says why, in words the user can act on.
TEST_F(FichiersTest, FailedSavesNameTheFileAndSayWhy) {
    petiteexperience();
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.orv")));
    ASSERT_EQ(mkfifo(chemin("tube.orv").toLocal8Bit().constData(), 0600), 0);
    const std::pair<const char*, const char*> cas[] = {
        {"absent/essai.orv", "son dossier n'existe pas"},
        {"dossier.orv", "ce nom est celui d'un dossier"},
        {"tube.orv", "ce n'est pas un fichier ordinaire"},
    };
    for (const auto& [nom, raison] : cas) {
        SCOPED_TRACE(nom);
        dialogues.appels.clear();
        enregistre(chemin(nom));
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte, echecsauvegarde(chemin(nom), raison));
    }
}

// On a disk mounted read-only (a private tmpfs, where this machine lets a process mount one),
// which no permission lets even root write to.
TEST_F(FichiersTest, ReadOnlyDiskSaysSo) {
    if (test::roleenfant() == QStringLiteral("disque-lecture-seule")) {
        const QString d = qEnvironmentVariable("ORVANE_DOSSIER");
        if (mount("tmpfs", d.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a read-only tmpfs: " << std::strerror(errno);
        petiteexperience();
        enregistreetexporteechouent(d, "le disque est en lecture seule");
        return;
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("disque")));
    const auto enfant =
        test::relancesurdisqueprive(QStringLiteral("disque-lecture-seule"), chemin("disque"));
    // Where no namespace of its own can be made, the child never starts its test.
    if (enfant.saute || (!enfant.lance && enfant.sortie.startsWith("unshare")))
        GTEST_SKIP() << "no private tmpfs can be mounted here: "
                     << enfant.sortie.right(400).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
}

// On a really full file system (a private tmpfs, where this machine lets a process mount one).
TEST_F(FichiersTest, FullDiskKeepsThePreviousFilesAndSaysSo) {
    if (test::roleenfant() == QStringLiteral("disque-plein")) {
        const QString d = qEnvironmentVariable("ORVANE_DOSSIER");
        if (const auto raison = test::montepetitdisque(d))
            GTEST_SKIP() << raison->toStdString();
        ecrit(d + QStringLiteral("/mesures.csv"), anciencsv);
        ecrit(d + QStringLiteral("/essai.orv"), ancienorv);
        test::remplisdisque(d + QStringLiteral("/remplissage"));
        petiteexperience();
        enregistreetexporteechouent(d, disqueplein);
        EXPECT_EQ(lit(d + QStringLiteral("/mesures.csv")), anciencsv);
        EXPECT_EQ(lit(d + QStringLiteral("/essai.orv")), ancienorv);
        EXPECT_EQ(contenudossier(d),
                  (QStringList{QStringLiteral("essai.orv"), QStringLiteral("mesures.csv"),
                               QStringLiteral("remplissage")}));
        return;
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("disque")));
    const auto enfant =
        test::relancesurdisqueprive(QStringLiteral("disque-plein"), chemin("disque"));
    if (!enfant.lance || enfant.saute)
        GTEST_SKIP() << "no private tmpfs can be mounted here: "
                     << enfant.sortie.right(400).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
}

// A writable file in a read-only folder: no temporary file can be made beside it, so the file
// is rewritten in place; a new file cannot be created there, and a write stopped part-way is
// reported and puts the old content back.
TEST_F(FichiersTest, WritableFileInReadOnlyFolderIsSavedInPlace) {
    const bool enfant = test::roleenfant() == QStringLiteral("dossier-protege");
    const QString d = enfant ? qEnvironmentVariable("ORVANE_DOSSIER") : chemin("lecture-seule");
    if (enfant) {
        if (QFile(d + QStringLiteral("/essai")).open(QIODevice::WriteOnly))
            GTEST_SKIP() << "this process may write in a read-only folder";
        petiteexperience();
        enregistre(d + QStringLiteral("/essai.orv"));
        EXPECT_TRUE(dialogues.messages().empty());
        EXPECT_EQ(lignes(d + QStringLiteral("/essai.orv")), lignesfichier);
        enregistre(d + QStringLiteral("/nouveau.orv"));
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  echecsauvegarde(d + QStringLiteral("/nouveau.orv"),
                                  "vous n'avez pas le droit d'écrire à cet endroit"));
        EXPECT_FALSE(QFile::exists(d + QStringLiteral("/nouveau.orv")));
        test::limitetaillefichiers(100);
        enregistreetexporteechouent(d, tailledepassee);
        // The old CSV lies below the limit: it is written back whole.
        EXPECT_EQ(lit(d + QStringLiteral("/mesures.csv")), anciencsv);
        return;
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("lecture-seule")));
    ecrit(d + QStringLiteral("/essai.orv"), ancienorv);
    ecrit(d + QStringLiteral("/mesures.csv"), anciencsv);
    ASSERT_EQ(chmod(d.toLocal8Bit().constData(), 0555), 0);
    // Root writes anywhere: its child runs in a user namespace of its own, without that power.
    const QStringList lanceur =
        geteuid() == 0 ? QStringList{QStringLiteral("unshare"), QStringLiteral("--user")}
                       : QStringList{};
    const auto r = test::relanceenfant(QStringLiteral("dossier-protege"), lanceur,
                                       {{QStringLiteral("ORVANE_DOSSIER"), d}});
    chmod(d.toLocal8Bit().constData(), 0755);
    if (!r.lance || r.saute)
        GTEST_SKIP() << "no process without write access to the folder can be run here: "
                     << r.sortie.right(400).toStdString();
    EXPECT_TRUE(r.reussi) << r.sortie.toStdString();
}

// A writable file in a read-only folder on a full disk: there is no room for the new content,
// so the file is not even opened for writing; it keeps its bytes and its date.
TEST_F(FichiersTest, WritableFileInReadOnlyFolderOnAFullDiskIsLeftUntouched) {
    if (test::roleenfant() == QStringLiteral("dossier-protege-plein")) {
        const QString d = qEnvironmentVariable("ORVANE_DOSSIER");
        if (QFile(d + QStringLiteral("/essai")).open(QIODevice::WriteOnly))
            GTEST_SKIP() << "this process may write in a read-only folder";
        petiteexperience();
        enregistreetexporteechouent(d, disqueplein);
        const std::pair<const char*, QByteArray> fichiers[] = {{"/essai.orv", ancienorv},
                                                               {"/mesures.csv", anciencsv}};
        for (const auto& [nom, octets] : fichiers) {
            SCOPED_TRACE(nom);
            EXPECT_EQ(lit(d + QString::fromLatin1(nom)), octets);
            EXPECT_EQ(QFileInfo(d + QString::fromLatin1(nom)).lastModified().toUTC().date().year(),
                      2001)
                << "the file was written to";
        }
        return;
    }
    // A shell, root of its own namespaces, mounts a small disk over the folder, copies the old
    // files onto it, fills it, makes the folder read-only, and runs the child without the power
    // to write there anyway.
    ecrit(chemin("essai.orv"), ancienorv);
    ecrit(chemin("mesures.csv"), anciencsv);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("disque")));
    const QString script =
        QStringLiteral("d=$ORVANE_DOSSIER; mount -t tmpfs -o size=256k tmpfs \"$d\" && "
                       "cp \"$ORVANE_ANCIENS/essai.orv\" \"$ORVANE_ANCIENS/mesures.csv\" \"$d\" && "
                       "touch -d 2001-06-01 \"$d/essai.orv\" \"$d/mesures.csv\" && "
                       "{ dd if=/dev/zero of=\"$d/remplissage\" bs=4096 2>/dev/null; true; } && "
                       "chmod 555 \"$d\" && exec unshare --user \"$@\"");
    const auto enfant = test::relanceenfant(QStringLiteral("dossier-protege-plein"),
                                            {QStringLiteral("unshare"), QStringLiteral("--user"),
                                             QStringLiteral("--map-root-user"),
                                             QStringLiteral("--mount"), QStringLiteral("sh"),
                                             QStringLiteral("-c"), script, QStringLiteral("sh")},
                                            {{QStringLiteral("ORVANE_DOSSIER"), chemin("disque")},
                                             {QStringLiteral("ORVANE_ANCIENS"), dossier.path()}});
    if (!enfant.lance || enfant.saute)
        GTEST_SKIP() << "no full read-only disk can be made here: "
                     << enfant.sortie.right(400).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
}

// Saving or exporting onto a FIFO or a device would replace it with a regular file, or write
// to it without end: each is refused with the save message, and the target stays as it was.
TEST_F(FichiersTest, SavesOntoFifosAndDevicesAreRefused) {
    petiteexperience();
    ASSERT_EQ(mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
    QStringList cibles{chemin("tube")};
    // A device of the test's own, with the numbers of /dev/null, where this process may make one.
    const bool peripherique =
        mknod(chemin("peripherique").toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (peripherique)
        cibles << chemin("peripherique");
    for (const QString& c : cibles) {
        SCOPED_TRACE(c.toStdString());
        struct stat avant {};
        ASSERT_EQ(stat(c.toLocal8Bit().constData(), &avant), 0);
        dialogues.appels.clear();
        enregistre(c);
        exporte(c);
        dialogues.fichiers.push_back(c);
        m().mnuexportergraphique->trigger();
        ASSERT_EQ(dialogues.messages().size(), 3u);
        for (const auto& message : dialogues.messages())
            EXPECT_EQ(message.texte, echecsauvegarde(c, "ce n'est pas un fichier ordinaire"));
        struct stat apres {};
        ASSERT_EQ(stat(c.toLocal8Bit().constData(), &apres), 0);
        EXPECT_EQ(apres.st_ino, avant.st_ino);
        EXPECT_EQ(apres.st_mode, avant.st_mode);
    }
    if (!peripherique)
        GTEST_SKIP() << "FIFOs are refused; no device node can be made here (it needs root) to "
                        "try a device";
}

// Opening a FIFO with no writer would block for good and reading a device or a huge file would
// take ages: all are refused unread, with the load message and nothing changed.
TEST_F(FichiersTest, FifosDevicesAndHugeFilesAreRefusedUnread) {
    demarre();
    const auto avant = std::make_unique<Mesures>(mesures());
    ASSERT_EQ(mkfifo(chemin("tube.orv").toLocal8Bit().constData(), 0600), 0);
    QFile enorme(chemin("enorme.orv"));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    // Sparse: reading it whole would take minutes and gigabytes.
    if (!enorme.resize(qint64(16) << 30))
        GTEST_SKIP() << "no sparse 16 GiB file here";
    enorme.close();
    for (const QString& c :
         {chemin("tube.orv"), QStringLiteral("/dev/zero"), chemin("enorme.orv")}) {
        SCOPED_TRACE(c.toStdString());
        dialogues.appels.clear();
        {
            // Opening the FIFO would wait for a writer forever: past a short deadline the test
            // fails and opens the other end itself, so that the program comes back.
            const std::string fifo = chemin("tube.orv").toStdString();
            test::Delai delai(std::chrono::seconds(3),
                              "the program to refuse " + c.toStdString() + " without opening it",
                              [fifo] { test::liberefifo(fifo); });
            ouvre(c);
        }
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  QStringLiteral("Impossible de charger le fichier"));
        EXPECT_TRUE(memesmesures(mesures(), *avant));
    }
}

#endif

} // namespace
} // namespace orvane
