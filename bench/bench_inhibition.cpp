// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/inhibition.h"
#include "analysis/tracesinhibition.h"
#include "graph/graphiquesanalyse.h"
#include "model/aleatoire.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace orvane {
namespace {

// Hexokinase on glucose with glycerol at quantities 0, 3, 6 and 10, pH 7.5, 45 degrees C,
// enzyme 10: 12 tubes each, every 50 g/l from 50, with the largest noise.
std::vector<PointInhibition> tubes() {
    TablesPh tables{};
    initialisetablesph(tables);
    Aleatoire alea(7);
    std::vector<PointInhibition> points;
    for (int i : {0, 3, 6, 10}) {
        EtatModele modele;
        modele.specificite = 1;
        vmphtemp({hexokinase, glucose, i ? glycerol : aucune, 0, 75, 45, 10, i}, Reglages{}, tables,
                 modele);
        for (int s = 50; s <= 600; s += 50)
            points.push_back({double(s), double(i),
                              double(float(bruit(vitesseinitiale(s, modele), 0.10, alea.tire())))});
    }
    return points;
}

// What the inhibition page does when its data change: the study (each quantity's fit, the
// replots, the verdict and the four global models), the five plots' data, and the plots drawn
// anew at the page's size. Argument 0: standard errors only; 1: every profile interval.
void BM_studyAndRedrawOf4LevelsOf12Tubes(benchmark::State& state) {
    const std::vector<PointInhibition> points = tubes();
    const bool intervalles = state.range(0) != 0;
    const QSize taille(590, 596);
    QImage image(taille, QImage::Format_RGB32);
    const QFont police = QApplication::font();
    const QLocale locale;
    for (auto _ : state) {
        const EtudeInhibition e = etudieinhibition(points, intervalles);
        const auto traces = tracesinhibition(e, locale);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        dessinetraces(p, taille, traces, police, locale);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_studyAndRedrawOf4LevelsOf12Tubes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane
