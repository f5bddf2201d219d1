// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialoguesqt.h"
#include "platform/fileimpression.h"
#include "support/constatdialogues.h"
#include "support/cupsprive.h"
#include "support/delai.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/tableauimprime.h"
#include "windows/bufferimpression.h"

#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <functional>

namespace orvane {
namespace {

// Prints through the system's printing service as a user would, to a queue of the tests' own,
// one for the whole process: the service's address is read once.
class ImpressionCupsTest : public test::FenetreTest {
  protected:
    static void SetUpTestSuite() {
        serveur = new test::CupsPrive;
        // Before any printer exists, which asks the service for its default queue.
        if (!serveur->echec())
            qputenv("CUPS_SERVER", serveur->socket().toLocal8Bit());
    }
    static void TearDownTestSuite() {
        delete serveur;
        serveur = nullptr;
    }
    void SetUp() override {
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        if (serveur->echec())
            GTEST_SKIP() << "no private print queue: " << serveur->echec()->toStdString();
        FenetreTest::SetUp();
    }

    // The queue takes jobs and prints them again, whatever a test did to it.
    void TearDown() override {
        if (serveur && !serveur->echec()) {
            serveur->commande(QStringLiteral("cupsaccept"));
            serveur->commande(QStringLiteral("cupsenable"));
        }
        FenetreTest::TearDown();
    }

    static test::CupsPrive* serveur;
    test::CupsPrive& cups = *serveur;
};

test::CupsPrive* ImpressionCupsTest::serveur = nullptr;

TEST_F(ImpressionCupsTest, ScreenCopyReachesTheDefaultQueueAsOneLandscapePage) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("orvane-pdf"));
    EXPECT_EQ(fenetre->impression().imprimante().printerName(), QStringLiteral("orvane-pdf"));
    demarre();
    dialogues.orientations = {QPageLayout::Landscape};
    m().mnuconfigurer->trigger();
    m().mnucopieecran->trigger();
    QTimer& delai = fenetre->impression().delaitimer();
    delai.start(1);
    {
        const test::AttenteNommee attente("the private print service to take the screen copy");
        ASSERT_TRUE(test::attends([&] { return !delai.isActive(); }, 10000));
    }
    EXPECT_TRUE(dialogues.messages().empty());

    const auto pdf = cups.attendpdf(60);
    ASSERT_TRUE(pdf) << "no job reached the queue within 60 s";
    const test::InfosPdf infos = test::infospdf(*pdf);
    EXPECT_EQ(infos.pages, 1);
    // The queue's paper is portrait: a landscape print comes turned on it, the window's long
    // side along the sheet's.
    const QImage page = test::pagepdf(*pdf, 50);
    ASSERT_FALSE(page.isNull());
    const QRect encre = test::zoneencree(page);
    EXPECT_LT(page.width(), page.height());
    EXPECT_GT(encre.height(), encre.width() * 1.3);
    for (const double ppp : test::resolutionsimages(*pdf))
        EXPECT_GE(ppp, 300);
}

// The table printed after the graph page or a screen copy comes out as when printed first, word
// for word in the same places: the title, the headings and every sample from the top of each page.
// (The queue's PDF files keep where each word is, not what it reads.)
TEST_F(ImpressionCupsTest, TablePrintoutIsTheSameAfterTheGraphPageAndAScreenCopy) {
    demarre();
    const auto imprimetableau = [&] {
        m().mnutableau->trigger();
        QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
        m().mnugraphique->trigger();
        EXPECT_TRUE(dialogues.messages().empty());
        return cups.attendpdf(60);
    };
    const auto premier = imprimetableau();
    ASSERT_TRUE(premier) << "the table printout did not reach the queue within 60 s";
    EXPECT_GT(test::infospdf(*premier).pages, 1);
    EXPECT_EQ(test::litableauimprime(*premier).lignes, 2 + 361);

    test::quand<Bufferimpression>([](Bufferimpression* page) { page->Command1->click(); });
    {
        const test::AttenteNommee attente("the private print service to take the graph page");
        touche(Qt::CTRL | Qt::Key_P);
    }
    EXPECT_TRUE(dialogues.messages().empty());
    const auto page = cups.attendpdf(60);
    ASSERT_TRUE(page) << "the graph page did not reach the queue within 60 s";
    EXPECT_EQ(test::infospdf(*page).pages, 1);

    const std::vector<test::MotPdf> reference = test::motspdf(*premier);
    const auto commelepremier = [&](const char* apresquoi) {
        SCOPED_TRACE(apresquoi);
        const auto apres = imprimetableau();
        ASSERT_TRUE(apres) << "the table printout did not reach the queue within 60 s";
        const std::vector<test::MotPdf> mots = test::motspdf(*apres);
        ASSERT_EQ(mots.size(), reference.size());
        for (size_t i = 0; i < mots.size(); ++i) {
            ASSERT_EQ(mots[i].page, reference[i].page) << "word " << i;
            ASSERT_NEAR(mots[i].boite.top(), reference[i].boite.top(), 0.5) << "word " << i;
            ASSERT_NEAR(mots[i].boite.left(), reference[i].boite.left(), 0.5) << "word " << i;
        }
    };
    commelepremier("after the graph page");

    m().mnucopieecran->trigger();
    QTimer& delai = fenetre->impression().delaitimer();
    delai.start(1);
    {
        const test::AttenteNommee attente("the private print service to take the screen copy");
        ASSERT_TRUE(test::attends([&] { return !delai.isActive(); }, 10000));
    }
    ASSERT_TRUE(cups.attendpdf(60)) << "the screen copy did not reach the queue within 60 s";
    commelepremier("after a screen copy");
}

// A queue that refuses jobs makes every printout say it failed, with its own message; none
// reaches the queue.
TEST_F(ImpressionCupsTest, AQueueThatRefusesJobsMakesEachPrintoutSaySo) {
    demarre();
    ASSERT_EQ(cups.commande(QStringLiteral("cupsreject")), std::nullopt);
    const int avant = cups.travaux(true);
    ASSERT_GE(avant, 0);
    struct Cas {
        const char* nom;
        std::function<void()> imprime;
        const char* message;
        const char* titre;
    };
    const Cas cas[] = {
        {"table",
         [&] {
             m().mnutableau->trigger();
             QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
             m().mnugraphique->trigger();
         },
         "Impossible d'imprimer...", "Orvane"},
        {"graph page",
         [&] {
             test::quand<Bufferimpression>([](Bufferimpression* page) {
                 page->Command1->click();
                 EXPECT_TRUE(page->isVisible());
                 page->Command2->click();
             });
             touche(Qt::CTRL | Qt::Key_P);
         },
         "Impossible d'imprimer", "Impression..."},
        {"screen copy",
         [&] {
             m().mnucopieecran->trigger();
             QTimer& delai = fenetre->impression().delaitimer();
             delai.start(1);
             EXPECT_TRUE(test::attends([&] { return !delai.isActive(); }, 10000))
                 << "the screen copy's delay did not end within 10 s";
         },
         "Impossible d'imprimer", "Impression..."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.appels.clear();
        c.imprime();
        const auto messages = dialogues.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].titre, QString::fromUtf8(c.titre));
    }
    EXPECT_EQ(cups.travaux(true), avant);
}

// The queue may refuse jobs between the question asked before sending and the job itself: the
// service's answer to the job says so.
TEST_F(ImpressionCupsTest, AJobRefusedAfterTheQuestionIsSeen) {
    QPrinter& imprimante = fenetre->impression().imprimante();
    const EnvoiImpression envoi(imprimante);
    ASSERT_TRUE(envoi.fileaccepte());
    ASSERT_EQ(cups.commande(QStringLiteral("cupsreject")), std::nullopt);
    QPainter p;
    ASSERT_TRUE(p.begin(&imprimante));
    p.drawText(100, 100, QStringLiteral("Orvane"));
    p.end();
    EXPECT_FALSE(envoi.travailcree());

    ASSERT_EQ(cups.commande(QStringLiteral("cupsaccept")), std::nullopt);
    const EnvoiImpression acceptee(imprimante);
    ASSERT_TRUE(acceptee.fileaccepte());
    ASSERT_TRUE(p.begin(&imprimante));
    p.drawText(100, 100, QStringLiteral("Orvane"));
    p.end();
    EXPECT_TRUE(acceptee.travailcree());
    EXPECT_TRUE(cups.attendpdf(60)) << "the accepted job did not reach the queue within 60 s";
}

// A stopped queue that still accepts jobs keeps the job, and prints it once started again.
TEST_F(ImpressionCupsTest, AStoppedQueueKeepsTheJob) {
    demarre();
    ASSERT_EQ(cups.commande(QStringLiteral("cupsdisable")), std::nullopt);
    m().mnutableau->trigger();
    {
        const test::AttenteNommee attente("the private print service to take the table");
        QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
    }
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_EQ(cups.travaux(false), 1);
    ASSERT_EQ(cups.commande(QStringLiteral("cupsenable")), std::nullopt);
    const auto tableau = cups.attendpdf(60);
    ASSERT_TRUE(tableau) << "the kept job was not printed within 60 s of the queue's start";
    EXPECT_EQ(test::litableauimprime(*tableau).lignes, 2 + 361);
}

// With a real queue the printer's properties show its driver's options too ("Avancé"): every
// text the toolkit writes there is French, whatever the system language, lengths in
// millimetres. The driver's own option names may follow the system's language.
TEST_F(ImpressionCupsTest, ThePrintersPropertiesAreFrenchInMillimetres) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialoguesQt d(fenetre.get());
    const test::ConstatDialogue c =
        test::constateimprimante(d, fenetre->impression().imprimante(), "orvane-pdf");
    QLocale::setDefault(QLocale(QLocale::French));
    ASSERT_TRUE(c.vu) << "no print dialog within 15 s";
    EXPECT_EQ(c.anglais.join('\n'), QString()) << "English texts";
    EXPECT_TRUE(c.textes.contains(QStringLiteral("Avancé"))) << c.textes.join('|').toStdString();
    EXPECT_EQ(c.unite, QPageLayout::Millimeter);
    EXPECT_EQ(c.unites, QStringLiteral("mm"));
}

} // namespace
} // namespace orvane
