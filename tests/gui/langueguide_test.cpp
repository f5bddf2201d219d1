// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesinhibition.h"
#include "files/enigmeexemple.h"
#include "platform/dossierdonnees.h"
#include "platform/langue.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/textesaffiches.h"
#include "support/verificationtextes.h"
#include "windows/commandesenigme.h"
#include "windows/dlgenigme.h"
#include "windows/fenetreaide.h"
#include "windows/frmabout.h"
#include "windows/frmsplash.h"
#include "windows/schemas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>

namespace orvane {
namespace {

// A language for the length of a test; the environment's comes back after it.
class LangueTemporaire {
  public:
    explicit LangueTemporaire(Langue langue) { choisit(langue); }
    ~LangueTemporaire() { choisit(languedelenvironnement()); }
    LangueTemporaire(const LangueTemporaire&) = delete;
    LangueTemporaire& operator=(const LangueTemporaire&) = delete;

    static void choisit(Langue langue) {
        appliquelangue(langue);
        QCoreApplication::processEvents();
    }
};

QString lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString sansacces(QString texte) {
    return texte.remove(QLatin1Char('&'));
}

// The French texts of the English catalogue whose English reads otherwise, each as a pattern
// of whole words ("%1" standing for anything, blanks for any run of blanks, access keys left
// aside). A text the same in both languages ("Amylase") tells nothing, nor does a single
// word of plain letters that English may share ("maximum").
std::vector<std::pair<QString, QRegularExpression>> francaistraduits() {
    std::vector<std::pair<QString, QRegularExpression>> motifs;
    for (const auto& [source, anglais] : test::messagescatalogue()) {
        const QString clair = sansacces(source).simplified();
        // A single plain word may be an English one too ("maximum", "optimum %1", "%1 points.").
        static const QRegularExpression motsimple(QStringLiteral("^[A-Za-z]+[.:]?$"));
        static const QRegularExpression argument(QStringLiteral("%L?\\d"));
        if (sansacces(anglais).simplified() == clair ||
            !clair.contains(QRegularExpression(QStringLiteral("\\p{L}{3}"))) ||
            motsimple.match(QString(clair).remove(argument).simplified()).hasMatch())
            continue;
        // The arguments split the text: each piece is escaped on its own.
        QStringList morceaux;
        for (const QString& m : clair.split(QRegularExpression(QStringLiteral("%L?\\d"))))
            morceaux << QRegularExpression::escape(m).replace(QStringLiteral("\\ "),
                                                              QStringLiteral("\\s+"));
        motifs.emplace_back(
            source,
            QRegularExpression(
                QStringLiteral("(?<!\\w)%1(?!\\w)").arg(morceaux.join(QStringLiteral(".*?"))),
                QRegularExpression::UseUnicodePropertiesOption));
    }
    return motifs;
}

// The French texts of the catalogue found in `texte`.
QStringList francaisdans(const QString& texte) {
    static const auto motifs = francaistraduits();
    QStringList trouves;
    for (const auto& [source, motif] : motifs)
        if (motif.match(texte).hasMatch())
            trouves << source;
    return trouves;
}

class GuideLangueTest : public test::FenetreTest {
  protected:
    // The help window shows the guide of `langue`, with its pictures, under its title.
    void montre(FenetreAide& aide, Langue langue, const char* titre, const char* section) {
        SCOPED_TRACE(titre);
        QCoreApplication::processEvents();
        EXPECT_TRUE(aide.isVisible());
        EXPECT_EQ(aide.guide(), fichierguide(langue));
        EXPECT_EQ(aide.windowTitle(), QString::fromUtf8(titre));
        const QTextDocument* document = aide.texte->document();
        EXPECT_TRUE(document->toPlainText().contains(QString::fromUtf8(section)));
        // The picture of this guide's own folder, not one kept from the other guide.
        const QImage image = document
                                 ->resource(QTextDocument::ImageResource,
                                            QUrl(QStringLiteral("images/fenetre-principale.png")))
                                 .value<QImage>();
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                  QImage(QFileInfo(fichierguide(langue))
                             .dir()
                             .filePath(QStringLiteral("images/fenetre-principale.png")))
                      .convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(test::textescoupes(aide), QStringList());
    }
};

// F1 in English shows the English guide; the guide left open follows the language both ways.
TEST_F(GuideLangueTest, F1ShowsTheGuideOfTheLanguageAndTheOpenGuideFollowsASwitch) {
    ASSERT_FALSE(fichierguide(Langue::francais).isEmpty())
        << "no guide in " << dossierdonnees().toStdString();
    ASSERT_NE(fichierguide(Langue::anglais), fichierguide(Langue::francais))
        << "no English guide in " << dossierdonnees().toStdString();
    const LangueTemporaire anglais(Langue::anglais);
    touche(Qt::Key_F1);
    FenetreAide* aide = fenetre->fenetreaide();
    ASSERT_NE(aide, nullptr);
    montre(*aide, Langue::anglais, "Orvane Help", "Quick start");
    LangueTemporaire::choisit(Langue::francais);
    montre(*aide, Langue::francais, "Aide d'Orvane", "Démarrage rapide");
    LangueTemporaire::choisit(Langue::anglais);
    montre(*aide, Langue::anglais, "Orvane Help", "Quick start");
    aide->btnfermer->click();
    EXPECT_FALSE(aide->isVisible());
    m().mnuaide->trigger();
    montre(*aide, Langue::anglais, "Orvane Help", "Quick start");
    // A switch while the guide is closed shows when it opens again.
    aide->btnfermer->click();
    LangueTemporaire::choisit(Langue::francais);
    touche(Qt::Key_F1);
    montre(*aide, Langue::francais, "Aide d'Orvane", "Démarrage rapide");
}

// A language without a guide of its own falls back on the French one rather than on none.
TEST(FichierGuide, TheFrenchGuideIsTheOneAtTheTopOfTheGuideFolder) {
    const QString francais = fichierguide(Langue::francais);
    if (francais.isEmpty())
        GTEST_SKIP() << "no guide in the data folder " << dossierdonnees().toStdString();
    EXPECT_EQ(QFileInfo(francais).dir().dirName(), QStringLiteral("guide"));
    EXPECT_EQ(QFileInfo(fichierguide(Langue::anglais)).dir().dirName(), QStringLiteral("en"));
}

// The English guide: none of its sentences is a French text of the program.
TEST(GuideAnglais, NoSentenceIsAFrenchTextOfTheProgram) {
    const QString chemin = fichierguide(Langue::anglais);
    ASSERT_NE(chemin, fichierguide(Langue::francais))
        << "no English guide in " << dossierdonnees().toStdString();
    EXPECT_EQ(francaisdans(lit(chemin)), QStringList());
}

// Each window, opened in English then in French again, shows exactly its French texts once
// more; in English it shows other ones.
struct FenetreTraduite {
    const char* nom;
    std::function<std::unique_ptr<QWidget>(Dialogues&, const Horloge&)> ouvre;
};

class TextesRetablis : public ::testing::TestWithParam<FenetreTraduite> {
  protected:
    QStringList textes() {
        const std::unique_ptr<QWidget> w = GetParam().ouvre(dialogues, horloge);
        w->show();
        QCoreApplication::processEvents();
        return test::textesaffiches(*w);
    }
    test::DialoguesScriptes dialogues;
    test::HorlogeFixe horloge;
};

TEST_P(TextesRetablis, EnglishThenFrenchGivesBackTheFrenchTexts) {
    const LangueTemporaire francais(Langue::francais);
    const QStringList avant = textes();
    LangueTemporaire::choisit(Langue::anglais);
    const QStringList anglais = textes();
    EXPECT_NE(anglais, avant);
    LangueTemporaire::choisit(Langue::francais);
    EXPECT_EQ(textes(), avant);
}

INSTANTIATE_TEST_SUITE_P(
    Fenetres, TextesRetablis,
    ::testing::Values(FenetreTraduite{"About",
                                      [](Dialogues& d, const Horloge&) -> std::unique_ptr<QWidget> {
                                          return std::make_unique<FrmAbout>(d);
                                      }},
                      FenetreTraduite{"Diagrams",
                                      [](Dialogues&, const Horloge& h) -> std::unique_ptr<QWidget> {
                                          return std::make_unique<Schemas>(h);
                                      }},
                      FenetreTraduite{"MysteryVariants",
                                      [](Dialogues&, const Horloge&) -> std::unique_ptr<QWidget> {
                                          return std::make_unique<DlgEnigme>();
                                      }},
                      FenetreTraduite{"Help",
                                      [](Dialogues&, const Horloge&) -> std::unique_ptr<QWidget> {
                                          return std::make_unique<FenetreAide>(fichierguide());
                                      }}),
    [](const auto& info) { return std::string(info.param.nom); });

// The help window stays open across switches: its texts follow, and French comes back exact.
TEST(FenetreAideLangue, TheOpenWindowFollowsTheLanguageAndComesBackToItsFrenchTexts) {
    const QString guide = fichierguide(Langue::francais);
    if (guide.isEmpty())
        GTEST_SKIP() << "no guide in the data folder " << dossierdonnees().toStdString();
    const LangueTemporaire francais(Langue::francais);
    FenetreAide aide(guide);
    aide.show();
    QCoreApplication::processEvents();
    const QStringList avant = test::textesaffiches(aide);
    LangueTemporaire::choisit(Langue::anglais);
    EXPECT_NE(test::textesaffiches(aide), avant);
    LangueTemporaire::choisit(Langue::francais);
    EXPECT_EQ(test::textesaffiches(aide), avant);
}

// The explanation that stays on the schema is read in the language of the moment it shows,
// and fits its line.
TEST(SchemaLangue, TheLastingExplanationIsEnglishAndFits) {
    const LangueTemporaire anglais(Langue::anglais);
    test::HorlogeFixe horloge;
    horloge.immediat = true;
    Schemas fenetre(horloge);
    fenetre.show();
    QCoreApplication::processEvents();
    fenetre.schema->chksub->setChecked(true);
    fenetre.schema->chkinc->setChecked(true);
    ASSERT_TRUE(test::attends([&] { return !fenetre.schema->enpause(); }, 5000));
    const QString explication = fenetre.schema->lblexplic->text();
    EXPECT_FALSE(explication.isEmpty());
    EXPECT_EQ(francaisdans(explication), QStringList()) << explication.toStdString();
    EXPECT_EQ(test::textescoupes(fenetre), QStringList());
}

// The teacher's commands in English: the sheet reads English, and the mystery files are the
// very bytes the same choices write in French.
class EnigmeLangueTest : public test::FenetreTest {
  protected:
    // The variants (`feuille` false) or the sheet, for the same choices, into `chemin`.
    void commande(bool feuille, const QString& chemin) {
        dialogues.fichiers.push_back(chemin);
        test::quand<DlgEnigme>([](DlgEnigme* d) {
            d->txtnom->setText(QStringLiteral("Enzyme Z"));
            d->nombre->setValue(3);
            d->graine->setValue(42);
            d->accept();
        });
        commandeenigme(*fenetre, dialogues, p->tableph, test::enigmeexemple(), feuille);
        EXPECT_TRUE(dialogues.messages().empty());
    }
    QByteArray octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dossier;
};

TEST_F(EnigmeLangueTest, TheSheetIsEnglishAndTheMysteryFilesAreTheFrenchBytes) {
    const QDir d(dossier.path());
    {
        const LangueTemporaire francais(Langue::francais);
        commande(false, d.filePath(QStringLiteral("fr.orvx")));
    }
    const LangueTemporaire anglais(Langue::anglais);
    commande(false, d.filePath(QStringLiteral("en.orvx")));
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Save as mystery enzyme"));
    const QStringList francais = d.entryList({QStringLiteral("fr-*.orvx")});
    ASSERT_EQ(francais.size(), 3);
    for (const QString& nom : francais) {
        const QString code = nom.mid(3);
        EXPECT_EQ(octets(d.filePath(QStringLiteral("en-") + code)), octets(d.filePath(nom)))
            << code.toStdString();
    }

    commande(true, d.filePath(QStringLiteral("feuille.pdf")));
    EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Teacher's sheet"));
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QString feuille = test::textepdf(d.filePath(QStringLiteral("feuille.pdf")));
    EXPECT_TRUE(feuille.contains(QStringLiteral("Teacher's sheet: Enzyme Z")))
        << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral("Competitive inhibitor")));
    EXPECT_TRUE(feuille.contains(QRegularExpression(QStringLiteral("Inhibitor [AB]"))));
    EXPECT_EQ(francaisdans(feuille), QStringList());
    EXPECT_FALSE(feuille.contains(QStringLiteral("Inhibiteur")));
}

// The practicals' English worksheets, made by the build: each page there, with no French text
// of the program, on one printed page; and the experiment files beside them are the French
// folder's, byte for byte.
TEST(PratiquesAnglais, EveryWorksheetIsEnglishOnOnePageAndTheFilesAreTheFrenchOnes) {
    const QString exemples = dossierexemples();
    ASSERT_FALSE(exemples.isEmpty()) << "no Exemples folder in " << dossierdonnees().toStdString();
    const QDir francais(exemples);
    const QDir anglais(francais.filePath(QStringLiteral("en")));
    const QStringList fichiers = francais.entryList({QStringLiteral("*.orv")}, QDir::Files);
    ASSERT_FALSE(fichiers.isEmpty());
    // The teacher's pages quote the analysis window's results: English once that window's
    // texts have their English.
    bool analysesanglaises = false;
    {
        const LangueTemporaire anglais(Langue::anglais);
        analysesanglaises =
            texteclasse(ClasseInhibition::competitive) != QStringLiteral("compétitive");
    }
    for (const QString& orv : fichiers) {
        SCOPED_TRACE(orv.toStdString());
        QFile fr(francais.filePath(orv)), en(anglais.filePath(orv));
        ASSERT_TRUE(fr.open(QIODevice::ReadOnly));
        ASSERT_TRUE(en.open(QIODevice::ReadOnly));
        EXPECT_EQ(en.readAll(), fr.readAll());
        const QString tp = QFileInfo(orv).completeBaseName();
        for (const QString& page : {tp, tp + QStringLiteral("-professeur")}) {
            const QString texte = lit(anglais.filePath(page + QStringLiteral(".md")));
            EXPECT_FALSE(texte.isEmpty()) << page.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("{{"))) << page.toStdString();
            if (analysesanglaises) {
                EXPECT_EQ(francaisdans(texte), QStringList()) << page.toStdString();
            }
        }
    }
    if (const auto absents = test::outilspdfabsents())
        GTEST_SKIP() << absents->toStdString();
    const QStringList feuilles = anglais.entryList({QStringLiteral("*.pdf")});
    EXPECT_EQ(feuilles.size(), 2 * fichiers.size());
    for (const QString& f : feuilles)
        EXPECT_EQ(test::infospdf(anglais.filePath(f)).pages, 1) << f.toStdString();
    if (!analysesanglaises)
        GTEST_SKIP() << "the analysis window's texts have no English in this build: the "
                        "worksheets' French check waits for them";
}

} // namespace
} // namespace orvane
