// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ecritureatomique.h"
#include "files/exportcsv.h"
#include "files/fichierexperiences.h"
#include "model/aleatoire.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvane {
namespace {

// Ten full slots of noisy values, so every sample record has its full width.
std::unique_ptr<ContenuFichier> contenuplein() {
    auto c = std::make_unique<ContenuFichier>();
    Aleatoire alea(5);
    // Each slot is marked as ending at sample 600, and every one of its nbechantillons samples is
    // filled. Values are 50 times a draw from a generator seeded with 5, so each run gets the same
    // data. The pH cycles through 0.0 to 14.0 in steps of 0.1, and the temperature through 0 to
    // 90. For example, sample 150 gives pH 150 % 141 / 10 = 0.9 and temperature 150 % 91 = 59.
    for (size_t k = 0; k < nbexperiences; ++k) {
        c->mesures.dernierpoint[k] = 600;
        for (size_t i = 0; i < nbechantillons; ++i) {
            c->mesures.tabvaleur[i][k] = 50 * alea.tire();
            c->mesures.tabph[i][k] = float(i % 141) / 10.0f;
            c->mesures.tabtemperature[i][k] = int16_t(i % 91);
        }
    }
    c->mesures.numexp = 9;
    return c;
}

void BM_saveFullFile(benchmark::State& state) {
    const auto c = contenuplein();
    for (auto _ : state)
        benchmark::DoNotOptimize(ecritfichier(c->reglages, c->mesures, c->listes));
}
BENCHMARK(BM_saveFullFile)->Unit(benchmark::kMillisecond);

void BM_loadFullFile(benchmark::State& state) {
    const auto c = contenuplein();
    // The bytes are produced once, outside the loop, so only litfichier is timed. Their size gives
    // the bytes-per-second figure reported below.
    const QByteArray octets = ecritfichier(c->reglages, c->mesures, c->listes);
    for (auto _ : state)
        benchmark::DoNotOptimize(litfichier(octets));
    state.SetBytesProcessed(state.iterations() * octets.size());
}
BENCHMARK(BM_loadFullFile)->Unit(benchmark::kMillisecond);

// The same through the disk: the atomic replacement of the file, and reading it back.
void BM_saveAndLoadFullFileOnDisk(benchmark::State& state) {
    const auto c = contenuplein();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("plein.orv"));
    // Each iteration serializes, replaces the file through ecritatomique, opens it with a fresh
    // QFile and parses everything read back. The timing therefore covers both directions plus the
    // disk.
    for (auto _ : state) {
        ecritatomique(chemin, ecritfichier(c->reglages, c->mesures, c->listes));
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(litfichier(f.readAll()));
    }
}
BENCHMARK(BM_saveAndLoadFullFileOnDisk)->Unit(benchmark::kMillisecond);

void BM_exportCsvFull(benchmark::State& state) {
    const auto c = contenuplein();
    for (auto _ : state)
        benchmark::DoNotOptimize(ecritcsv(c->mesures));
}
BENCHMARK(BM_exportCsvFull)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane
