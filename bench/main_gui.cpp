// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the benchmarks that need the toolkit: offscreen unless a platform is named,
// on a screen large enough for the main window at twice its size, with the program's own font
// and style, so that drawing costs what it costs in the program.
#include "platform/prepareapplication.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_ECRAN_BANC);
    QApplication application(argc, argv);
    orvane::prepareapplication(application, orvane::languedelenvironnement());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
