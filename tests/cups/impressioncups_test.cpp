#include "support/cupsprive.h"
#include "support/fenetretest.h"
#include "support/pdf.h"

#include <QPrinterInfo>

namespace orvane {
namespace {

// Prints through the system's printing service as a user would, to a queue of the test's own.
class ImpressionCupsTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        if (cups.echec())
            GTEST_SKIP() << "no private print queue: " << cups.echec()->toStdString();
        // Before the program's printer exists, which asks the service for its default queue.
        qputenv("CUPS_SERVER", cups.socket().toLocal8Bit());
        FenetreTest::SetUp();
    }

    test::CupsPrive cups;
};

TEST_F(ImpressionCupsTest, ScreenCopyReachesTheDefaultQueueAsOneLandscapePage) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("orvane-pdf"));
    EXPECT_EQ(fenetre->impression().imprimante().printerName(), QStringLiteral("orvane-pdf"));
    demarre();
    dialogues.orientations = {QPageLayout::Landscape};
    m().mnuconfigurer->trigger();
    m().mnucopieecran->trigger();
    QTimer& delai = fenetre->impression().delaitimer();
    delai.start(1);
    ASSERT_TRUE(test::attends([&] { return !delai.isActive(); }, 10000));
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

} // namespace
} // namespace orvane
