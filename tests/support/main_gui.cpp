#include "platform/prepareapplication.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// GUI tests share one application object on the offscreen platform, prepared as the program
// prepares its own; preferences go to the toolkit's test folder, never the user's.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    orvane::prepareapplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
