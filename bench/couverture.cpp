// SPDX-License-Identifier: GPL-3.0-or-later
// The coverage of the analysis window's 95 % intervals, measured over seeded noisy substrate
// sweeps as a class would run them: how often the profile interval of the Michaelis-Menten fit
// holds the model's own Km and Vm. A fit refused as undetermined counts as not covering. The
// sweeps are made on a grid of conditions a class uses: the default sliders (amylase, pH 7,
// 37 C, enzyme 5), a cool bath with little enzyme and a warm one with much, and other enzymes
// of the catalogue at their own pH.
//
// Each figure is printed for every seed with its binomial standard error.
//
//   orvane_couverture [sweeps per scenario and seed, default 10000] [seeds..., default three]

#include "analysis/analyse.h"
#include "support/balayage.h"

#include <QCoreApplication>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

struct Scenario {
    const char* nom;
    int pas;
    int debut;
};

struct Compte {
    int balayages = 0;
    int couvreKm = 0, couvreVm = 0;
    int couvreKmwald = 0, couvreVmwald = 0; // the symmetric intervals, for comparison
    int nondetermines = 0;
    int ouverts = 0; // fits with an interval open on a side
    double largeurKm = 0, largeurVm = 0;
};

bool dans(double x, double bas, double haut) {
    return bas <= x && x <= haut;
}

struct Condition {
    const char* nom;
    EntreesModele entrees;
};
const Condition conditions[] = {
    {"Amylase, 37 C, enzyme 5", {amylase, amidon, aucune, 0, 70, 37, 5, 0}},
    {"Amylase, 25 C, enzyme 3", {amylase, amidon, aucune, 0, 70, 25, 3, 0}},
    {"Amylase, 45 C, enzyme 10", {amylase, amidon, aucune, 0, 70, 45, 10, 0}},
    {"Hexokinase, 37 C, enzyme 5", {hexokinase, glucose, aucune, 0, 75, 37, 5, 0}},
    {"Invertase pH 4.5, 37 C, enz. 5", {invertase, saccharose, aucune, 0, 45, 37, 5, 0}},
};

Compte mesure(const Condition& condition, const Scenario& s, int balayages, uint32_t graine) {
    auto p = std::make_unique<Programme>();
    test::bruitmaximal(*p);
    p->alea.initialise(graine);
    Compte c;
    for (int i = 0; i < balayages; ++i) {
        p->mesures.numexp = -1;
        const int k = test::balayagesubstrat(*p, condition.entrees);
        const double Km = p->modele.Km, Vm = p->modele.Vm;
        const Analyse a = analyse(pointsexperience(p->mesures, k, s.pas, s.debut));
        ++c.balayages;
        const AjustementMichaelis& mm = a.michaelis;
        if (mm.etat != EtatAjustement::reussi) {
            ++c.nondetermines;
            continue;
        }
        c.couvreKm += dans(Km, mm.Km.bas, mm.Km.haut);
        c.couvreVm += dans(Vm, mm.Vm.bas, mm.Vm.haut);
        const double t = boost::math::quantile(
            boost::math::students_t_distribution<double>(mm.points - 2), 0.975);
        c.couvreKmwald +=
            dans(Km, mm.Km.valeur - t * mm.Km.erreurtype, mm.Km.valeur + t * mm.Km.erreurtype);
        c.couvreVmwald +=
            dans(Vm, mm.Vm.valeur - t * mm.Vm.erreurtype, mm.Vm.valeur + t * mm.Vm.erreurtype);
        c.ouverts += mm.Km.basouvert || mm.Km.hautouvert || mm.Vm.basouvert || mm.Vm.hautouvert;
        c.largeurKm += (mm.Km.haut - mm.Km.bas) / Km;
        c.largeurVm += (mm.Vm.haut - mm.Vm.bas) / Vm;
    }
    return c;
}

// A coverage in percent with its binomial standard error: "94.87 ±0.22".
std::string couverture(int n, int total) {
    const double p = total > 0 ? double(n) / total : 0;
    char texte[32];
    std::snprintf(texte, sizeof texte, "%6.2f ±%4.2f", 100 * p,
                  total > 0 ? 100 * std::sqrt(p * (1 - p) / total) : 0.0);
    return texte;
}

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int balayages = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::vector<uint32_t> graines;
    for (int i = 2; i < argc; ++i)
        graines.push_back(uint32_t(std::strtoul(argv[i], nullptr, 10)));
    if (graines.empty())
        graines = {20240611u, 1u, 2u};
    if (balayages < 1) {
        std::fprintf(stderr, "usage: orvane_couverture [sweeps] [seeds...]\n");
        return 2;
    }
    using namespace orvane;
    // The practical's tubes, fewer tubes, and the fewest a fit with a residual can take.
    const Scenario scenarios[] = {{"12 tubes, 50 to 600 g/l", 50, 50},
                                  {"6 tubes, 100 to 600 g/l", 100, 100},
                                  {"4 tubes, 30 to 480 g/l", 150, 30}};
    std::printf("Noise 10 %%: %d sweeps per condition, scenario and seed\n", balayages);
    std::printf("coverage in %% with its binomial standard error\n\n");
    std::printf("%-31s %-26s %10s %13s %13s %13s %13s %9s %7s %9s %9s\n", "condition", "scenario",
                "seed", "Km", "Vm", "Km Wald", "Vm Wald", "undeterm.", "open", "Km width",
                "Vm width");
    for (const Condition& condition : conditions)
        for (const Scenario& s : scenarios)
            for (const uint32_t graine : graines) {
                const Compte c = mesure(condition, s, balayages, graine);
                const int reussis = c.balayages - c.nondetermines;
                std::printf(
                    "%-31s %-26s %10u %13s %13s %13s %13s %9d %7d %9.3f %9.3f\n", condition.nom,
                    s.nom, graine, couverture(c.couvreKm, c.balayages).c_str(),
                    couverture(c.couvreVm, c.balayages).c_str(),
                    couverture(c.couvreKmwald, c.balayages).c_str(),
                    couverture(c.couvreVmwald, c.balayages).c_str(), c.nondetermines, c.ouverts,
                    reussis ? c.largeurKm / reussis : 0, reussis ? c.largeurVm / reussis : 0);
                std::fflush(stdout);
            }
    return 0;
}
