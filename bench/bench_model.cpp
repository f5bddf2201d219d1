// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace orvane {
namespace {

// Only the pH tables, temperature 37, specificity 1 and current slot 0 are set here. Each
// benchmark chooses its own enzyme inputs, and stores into slot 0.
std::unique_ptr<Programme> programmeamylase() {
    auto p = std::make_unique<Programme>();
    initialisetablesph(p->tableph);
    p->modele.temperature = 37;
    p->modele.specificite = 1;
    p->mesures.numexp = 0;
    return p;
}

void BM_vmphtemp(benchmark::State& state) {
    auto p = programmeamylase();
    EntreesModele e{hexokinase, glucose, glucose6p, 0, 75, 37, 5, 3};
    for (auto _ : state) {
        // The temperature steps upward and wraps from 90 back to 0, so successive calls get
        // changing inputs.
        e.temperature = (e.temperature + 1) % 91;
        vmphtemp(e, p->reglages, p->tableph, p->modele);
        benchmark::DoNotOptimize(p->modele.Vm);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_vmphtemp);

void BM_instantaneousRun361(benchmark::State& state) {
    auto p = programmeamylase();
    // Argument 0 runs without noise, and argument 1 adds noise at amplitude 0.05.
    p->reglages.simulealea = state.range(0) != 0;
    p->reglages.amplitudealea = 0.05f;
    // Km and Vm are computed once before the loop. The timed runs only reuse p->modele.
    vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, p->reglages, p->tableph, p->modele);
    const Curseurs c;
    for (auto _ : state) {
        executioninstantanee(*p, c);
        // Index 360 is the last of the 361 samples, 0 to 360, in slot 0.
        benchmark::DoNotOptimize(p->mesures.tabvaleur[360][0]);
    }
    state.SetItemsProcessed(state.iterations() * 361);
}
BENCHMARK(BM_instantaneousRun361)->Arg(0)->Arg(1);

// The substrate sweep: Km and Vm recomputed before each of its 601 points.
void BM_substrateSweep601(benchmark::State& state) {
    auto p = programmeamylase();
    p->reglages.simulealea = true;
    p->reglages.amplitudealea = 0.05f;
    const EntreesModele e{amylase, amidon, aucune, 0, 70, 37, 5, 0};
    Curseurs c;
    for (auto _ : state) {
        for (int i = 0; i <= 600; ++i) {
            // Before each of the 601 points, 0 to 600, Km and Vm are recomputed. The cursor's
            // substrate is set to the point's index before the velocity is stored.
            vmphtemp(e, p->reglages, p->tableph, p->modele);
            c.substrat = int16_t(i);
            stockevitesse(*p, i, vitesseinitiale(i, p->modele), c);
        }
        benchmark::DoNotOptimize(p->mesures.tabvaleur[600][0]);
    }
    state.SetItemsProcessed(state.iterations() * 601);
}
BENCHMARK(BM_substrateSweep601);

} // namespace
} // namespace orvane
