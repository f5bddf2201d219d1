#include "support/cupsprive.h"
#include "support/delai.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "windows/bufferimpression.h"

#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>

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

TEST_F(ImpressionCupsTest, GraphPageAndTablePrintoutReachTheQueue) {
    demarre();
    test::quand<Bufferimpression>([](Bufferimpression* page) { page->Command1->click(); });
    {
        const test::AttenteNommee attente("the private print service to take the graph page");
        touche(Qt::CTRL | Qt::Key_P);
    }
    EXPECT_TRUE(dialogues.messages().empty());
    const auto page = cups.attendpdf(60);
    ASSERT_TRUE(page) << "the graph page did not reach the queue within 60 s";
    EXPECT_EQ(test::infospdf(*page).pages, 1);
    QFile::remove(*page);

    m().mnutableau->trigger();
    {
        const test::AttenteNommee attente("the private print service to take the table");
        QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
    }
    EXPECT_TRUE(dialogues.messages().empty());
    const auto tableau = cups.attendpdf(60);
    ASSERT_TRUE(tableau) << "the table printout did not reach the queue within 60 s";
    EXPECT_GT(test::infospdf(*tableau).pages, 1);
}

} // namespace
} // namespace orvane
