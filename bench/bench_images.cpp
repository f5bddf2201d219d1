// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/imagesmolecules.h"
#include "pictures/rendumoleculaire.h"

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

// Each picture at the size the program shows it, in device-independent pixels.
struct Image {
    Molecule molecule;
    QSize taille;
};
const Image images[] = {
    {Molecule::amylase, {589, 491}},        {Molecule::pepsine, {548, 495}},
    {Molecule::trypsine, {494, 489}},       {Molecule::threoninedeaminase, {611, 404}},
    {Molecule::maltase, {583, 389}},        {Molecule::hexokinase, {602, 356}},
    {Molecule::ecrandemarrage, {492, 398}}, {Molecule::apropos, {81, 65}},
};
const char* const noms[] = {"amylase", "pepsine",    "trypsine", "threonine",
                            "maltase", "hexokinase", "splash",   "apropos"};

// Building the atoms of a model.
void BM_construitmodele(benchmark::State& etat) {
    const Image& i = images[etat.range(0)];
    for (auto _ : etat)
        benchmark::DoNotOptimize(construitmodele(planmolecule(i.molecule)));
    etat.SetLabel(noms[etat.range(0)]);
}
BENCHMARK(BM_construitmodele)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// What a picture costs the first time it shows: the model and its rendering.
void BM_rendmolecule(benchmark::State& etat) {
    const Image& i = images[etat.range(0)];
    const qreal ratio = qreal(etat.range(1)) / 4;
    for (auto _ : etat)
        benchmark::DoNotOptimize(rendmolecule(i.molecule, i.taille, ratio));
    etat.SetLabel(QStringLiteral("%1 at %2x").arg(noms[etat.range(0)]).arg(ratio).toStdString());
}
BENCHMARK(BM_rendmolecule)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {4, 8}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane

BENCHMARK_MAIN();
