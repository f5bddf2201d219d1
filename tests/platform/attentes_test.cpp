// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal.h"

#include <QDialog>
#include <QFileDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// A test waiting for a window that never comes fails, naming it, and the modal window open in
// its place is closed, so that nothing waits for ever.
TEST(AttenteModale, AWindowThatNeverComesFailsNamedAndTheOneInItsPlaceCloses) {
    QDialog autre;
    autre.setWindowTitle(QStringLiteral("Autre"));
    bool agi = false;
    EXPECT_NONFATAL_FAILURE(
        {
            test::quand<QFileDialog>([&](QFileDialog*) { agi = true; }, "QFileDialog", 300);
            autre.exec();
        },
        "waited 300 ms for the modal window QFileDialog, while \"Autre\" (QDialog) was open");
    EXPECT_FALSE(agi);
    EXPECT_FALSE(autre.isVisible());
}

} // namespace
} // namespace orvane
