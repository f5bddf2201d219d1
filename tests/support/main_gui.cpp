// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prepareapplication.h"
#include "support/delai.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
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
    orvane::prepareapplication(application, orvane::languedelenvironnement());
    ::testing::InitGoogleTest(&argc, argv);
    orvane::test::installegardien(orvane::test::dureemaximaletest);
    // While a modal window waits for an answer the event loop still runs: it names the window
    // for the watchdog, should nothing answer it.
    QTimer modale;
    QObject::connect(&modale, &QTimer::timeout, [] {
        const QWidget* w = QApplication::activeModalWidget();
        orvane::test::notemodale(w ? "the modal window \"" + w->windowTitle().toStdString() +
                                         "\" (" + w->metaObject()->className() + ") to be answered"
                                   : std::string());
    });
    modale.start(500);
    return RUN_ALL_TESTS();
}
