#include "platform/prepareapplication.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// GUI tests share one application object on the offscreen platform, prepared as the program
// prepares its own; preferences go to the toolkit's test folder, never the user's. A test run
// again as a child on a real display (support/enfant.h) names its platform in
// ORVANE_PLATEFORME.
int main(int argc, char** argv) {
    const QByteArray plateforme = qgetenv("ORVANE_PLATEFORME");
    qputenv("QT_QPA_PLATFORM", plateforme.isEmpty() ? QByteArray("offscreen") : plateforme);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    orvane::prepareapplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
