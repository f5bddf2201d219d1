// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesanalyse.h"
#include "graph/graphiquesanalyse.h"
#include "model/aleatoire.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvane {
namespace {

// The 601 points of a substrate sweep of Amylase at pH 7, 37 degrees C, with the largest noise.
std::vector<PointVitesse> balayage() {
    TablesPh tables{};
    initialisetablesph(tables);
    EtatModele modele;
    modele.specificite = 1;
    vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, Reglages{}, tables, modele);
    Aleatoire alea(7);
    std::vector<PointVitesse> points;
    for (int i = 0; i <= 600; ++i)
        points.push_back(
            {double(i), double(float(bruit(vitesseinitiale(i, modele), 0.10, alea.tire())))});
    return points;
}

// What the analysis window does when its data change: every fit and straight line, the four
// plots' data, and the four plots drawn anew at the window's size.
void BM_analyseAndRedrawOf601Points(benchmark::State& state) {
    const std::vector<PointVitesse> points = balayage();
    const QSize taille(590, 552);
    QImage image(taille, QImage::Format_RGB32);
    const QFont police = QApplication::font();
    const QLocale locale;
    for (auto _ : state) {
        const Analyse a = analyse(points);
        const auto traces = donneestraces(a, locale);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        dessinetraces(p, taille, traces, police, locale);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_analyseAndRedrawOf601Points)->Unit(benchmark::kMillisecond);

void BM_fitsOf601Points(benchmark::State& state) {
    const std::vector<PointVitesse> points = balayage();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse(points));
}
BENCHMARK(BM_fitsOf601Points)->Unit(benchmark::kMillisecond);

void BM_redrawOfTheFourPlots(benchmark::State& state) {
    const auto traces = donneestraces(analyse(balayage()), QLocale());
    const QSize taille(590, 552);
    QImage image(taille, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        dessinetraces(p, taille, traces, QApplication::font(), QLocale());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_redrawOfTheFourPlots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane
