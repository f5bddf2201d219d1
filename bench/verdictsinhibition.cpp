// SPDX-License-Identifier: GPL-3.0-or-later
// How often the inhibition study names the right class, over seeded noisy studies as a class
// would run them: four substrate sweeps at quantities 0, 3, 6 and 10 of one inhibitor, the
// largest noise, tubes every 50 g/l from 50, each inhibitor near its enzyme's optimum with the
// most enzyme. A verdict is right, "indéterminé", or wrong (another class); a study refused
// (sigmoid, a control without fit) counts apart, as not right.
//
//   orvane_verdictsinhibition [studies per inhibitor, default 1000] [seed, default 20261214]

#include "analysis/inhibition.h"
#include "support/balayagesinhibition.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orvane {
namespace {

struct Compte {
    int etudes = 0;
    int justes = 0, indetermines = 0, faux = 0, refuses = 0;
    int constantes = 0; // right verdicts whose constant's interval holds the model's
};

double pourcent(int n, int total) {
    return total > 0 ? 100.0 * n / total : 0;
}

// The model's constant for the verdict: Ki of Km (1 + i/Ki), or the quantity halving Vm.
double constantevraie(const Programme& p, const test::Inhibiteur& inh, double vm0) {
    if (inh.autremol == tlcc)
        return 20; // Km 20 + i on gelatine
    if (inh.autremol == glycerol)
        return 32.0 / 3; // 32 + 3 i
    if (inh.autremol == glucose6p)
        return 6 * vm0; // Vm - i/12
    if (inh.inhibiteurcree == inhibiteurcompetitif)
        return p.reglages.kmcree / 1.3; // Km + 1.3 i
    return 7.5 * vm0;                   // Vm - i/15
}

Compte mesure(const test::Inhibiteur& inh, ClasseInhibition attendue, int etudes, uint32_t graine) {
    auto p = std::make_unique<Programme>();
    test::bruitmaximal(*p);
    p->alea.initialise(graine);
    Compte c;
    for (int n = 0; n < etudes; ++n) {
        const SourceInhibition s = test::balayagesinhibition(*p, inh, {0, 3, 6, 10});
        // Vm without inhibitor: the last sweep's, plus what its quantity took off.
        const double vm0 =
            p->modele.Vm + (inh.autremol == glucose6p
                                ? 10.0 / 12
                                : (inh.inhibiteurcree == inhibiteurnoncompetitif ? 10.0 / 15 : 0));
        const EtudeInhibition e = etudieinhibition(s.points);
        ++c.etudes;
        if (e.refus != RefusInhibition::aucun)
            ++c.refuses;
        else if (e.classe == attendue) {
            ++c.justes;
            const double k = constantevraie(*p, inh, vm0);
            c.constantes += e.constante.valeur.bas <= k && k <= e.constante.valeur.haut;
        } else if (e.classe == ClasseInhibition::indeterminee)
            ++c.indetermines;
        else
            ++c.faux;
    }
    return c;
}

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int etudes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const uint32_t graine = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 20261214u;
    if (etudes < 1) {
        std::fprintf(stderr, "usage: orvane_verdictsinhibition [studies] [seed]\n");
        return 2;
    }
    using namespace orvane;
    std::printf("Quantities 0, 3, 6, 10; noise 10 %%; tubes every 50 g/l from 50; %d studies per "
                "inhibitor, seed %u\n\n",
                etudes, graine);
    std::printf("%-24s %9s %12s %9s %9s %16s\n", "inhibitor", "right (%)", "undeterm.(%)",
                "wrong (%)", "refused", "constant in CI (%)");
    for (const test::CasInhibiteur& c : test::inhibiteurssimulateur) {
        const Compte n = mesure(*c.inhibiteur, c.classe, etudes, graine);
        std::printf("%-24s %9.2f %12.2f %9.2f %9d %16.2f\n", c.inhibiteur->nom,
                    pourcent(n.justes, n.etudes), pourcent(n.indetermines, n.etudes),
                    pourcent(n.faux, n.etudes), n.refuses, pourcent(n.constantes, n.justes));
    }
    std::printf("\nbinomial standard error at 95 %%: %.2f points\n",
                100 * std::sqrt(0.95 * 0.05 / etudes));
    return 0;
}
