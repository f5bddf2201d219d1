#include "files/fichierexperiences.h"
#include "files/fixtures.h"
#include "support/fenetretest.h"

#include <QFile>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>
#include <charconv>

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
           a.couleurcourbe == b.couleurcourbe && a.numexp == b.numexp &&
           a.moderepresentation == b.moderepresentation && a.xmin == b.xmin && a.xmax == b.xmax &&
           a.ymin == b.ymin && a.ymax == b.ymax;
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

class FichiersTest : public test::FenetreTest {
  protected:
    QString chemin(const char* nom) { return dossier.filePath(QString::fromUtf8(nom)); }
    void ecrit(const QString& c, const QByteArray& octets) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray lit(const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void enregistre(const QString& c) {
        dialogues.fichiers.push_back(c);
        touche(Qt::CTRL | Qt::Key_S);
    }
    void ouvre(const QString& c) {
        dialogues.fichiers.push_back(c);
        touche(Qt::CTRL | Qt::Key_O);
    }
    void exporte(const QString& c) {
        dialogues.fichiers.push_back(c);
        m().mnuexporter->trigger();
    }

    QTemporaryDir dossier;
};

TEST_F(FichiersTest, SavedExperimentsLoadBackAsTheyWere) {
    m().mnuviph->trigger();
    c().cboenzyme->setCurrentIndex(pepsine);
    c().cbosubstrat->setCurrentIndex(gelatine);
    demarre();
    c().cboenzyme->setCurrentIndex(trypsine);
    demarre();
    mesures().ymax = 3; // bounds changed before saving come back as the mode's defaults
    p->reglages.simulealea = -1;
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
    EXPECT_EQ(mesures().moderepresentation, 2);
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
    EXPECT_EQ(p->reglages.simulealea, -1);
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
        ecrit(chemin(nom), octets);
        dialogues.appels.clear();
        ouvre(chemin(nom));
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  QStringLiteral("Impossible de charger le fichier"));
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
    EXPECT_EQ(mesures().moderepresentation, 2);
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
              QStringLiteral("Impossible de sauvegarder le fichier"));
    QDir(dossier.path()).mkdir(QStringLiteral("repertoire.orv"));
    enregistre(chemin("repertoire.orv"));
    EXPECT_EQ(dialogues.messages().size(), 2u);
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
    mesures().courbeaffichee[1] = 0; // hidden curves are exported too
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

    m().mnuviph->trigger();
    demarre();
    exporte(chemin("ph.csv"));
    EXPECT_EQ(analysecsv(lit(chemin("ph.csv"))).size(), 144);
}

} // namespace
} // namespace orvane
