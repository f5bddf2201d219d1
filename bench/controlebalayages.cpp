// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the temperature, pH and enzyme sweep analyses against the model's own truth, over
// seeded sweeps made as the program makes them:
// - the true optimum of each enzyme's profile is the sweep value of the largest noiseless
//   velocity, and its plateau the run of sweep values around it within 1 % of that velocity;
// - without noise, the fitted optimum (or plateau) lies within one sweep step of the true one,
//   and Ea equals -R times the slope of ln f(T) against 1/T over the same temperatures, the
//   profile f read from the model's temperature factor and the slope computed here by its sums;
// - with the largest noise, the optimum's 95 % interval (or the fitted plateau) holds the true
//   optimum or overlaps its plateau;
// - Amylase's enzyme sweep is found proportional, and Hexokinase's with Glucose 6P (whose
//   velocity falls by a fixed amount) not.
//
//   orvane_controlebalayages [sweeps per enzyme, default 2000] [seed, default 20261214]

#include "analysis/analyseenzyme.h"
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"
#include "model/profiltemperature.h"
#include "support/balayage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orvane {
namespace {

struct Enzyme {
    const char* nom;
    EntreesModele entrees; // the temperature and pH the other sweep holds
    ProfilTemperature profil;
};

// Each enzyme on its substrate, at 37 degrees C and at the pH of its table's peak: the three
// temperature profiles and the three pH tables twice each. "Thréonine désaminase" acts only on
// "Thréonine", which the substrate list holds in the substrate sweep alone: its temperature and
// pH sweeps stay at zero.
const Enzyme enzymes[] = {
    {"Amylase", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, ProfilTemperature::B},
    {"Pepsine", {pepsine, gelatine, aucune, 0, 25, 37, 5, 0}, ProfilTemperature::C},
    {"Trypsine", {trypsine, gelatine, aucune, 0, 85, 37, 5, 0}, ProfilTemperature::A},
    {"Invertase", {invertase, saccharose, aucune, 0, 45, 37, 5, 0}, ProfilTemperature::A},
    {"Maltase", {maltase, maltose, aucune, 0, 65, 37, 5, 0}, ProfilTemperature::C},
    {"Hexokinase", {hexokinase, glucose, aucune, 0, 75, 37, 5, 0}, ProfilTemperature::B},
};

struct Verite {
    double optimum = 0;
    double debut = 0, fin = 0; // the plateau within 1 % of the top
    double pas = 1;
};

Verite verite(const std::vector<PointBalayage>& tries) {
    Verite v;
    const auto max = std::max_element(tries.begin(), tries.end(),
                                      [](const auto& a, const auto& b) { return a.v < b.v; });
    v.optimum = v.debut = v.fin = max->x;
    for (auto p = max; p != tries.begin() && (p - 1)->v >= 0.99 * max->v; --p)
        v.debut = (p - 1)->x;
    for (auto p = max + 1; p != tries.end() && p->v >= 0.99 * max->v; ++p)
        v.fin = p->x;
    v.pas = tries[1].x - tries[0].x;
    return v;
}

// The range the analysis gives for the optimum: the optimum's interval, or the plateau's ends'.
struct Plage {
    double bas, haut;
};
Plage plageoptimum(const AjustementPic& a) {
    return {a.debut.bas, a.plateau() ? a.fin->haut : a.debut.haut};
}
Plage estimationoptimum(const AjustementPic& a) {
    return {a.pic.debut, a.pic.fin};
}

bool rejoint(Plage p, const Verite& v, double marge) {
    return p.bas - marge <= v.fin + 1e-9 && p.haut + marge >= v.debut - 1e-9;
}

// The least-squares slope of ln f(T) against 1/T, by its sums.
double penteprofil(ProfilTemperature profil, int tbas, int thaut) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int t = tbas; t <= thaut; ++t) {
        const double x = 1 / (t + 273.15), y = std::log(facteurtemperature(profil, t));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

std::vector<PointBalayage> balaye(Programme& p, ModeRepresentation mode, const EntreesModele& e) {
    p.mesures.numexp = -1;
    const int k = test::balayage(p, mode, e);
    return pointsbalayage(p.mesures, mode, k);
}

double pourcent(int n, int total) {
    return total > 0 ? 100.0 * n / total : 0;
}

template <typename Analyse>
void controlepic(const char* titre, ModeRepresentation mode, int balayages, uint32_t graine,
                 Analyse analyse) {
    std::printf("%s\n%-21s %-11s %-19s %-8s %9s %8s %9s %9s\n", titre, "enzyme", "true (plat.)",
                "noiseless fit", "in step", "covers(%)", "undeterm", "plateaus", "mean wid.");
    for (const Enzyme& z : enzymes) {
        auto p = std::make_unique<Programme>();
        p->alea.initialise(graine);
        const std::vector<PointBalayage> vrais = triesselonx(balaye(*p, mode, z.entrees));
        const Verite v = verite(vrais);
        const AjustementPic sansbruit = analyse(vrais);
        const Plage e = estimationoptimum(sansbruit);
        const bool dansunpas =
            sansbruit.etat == EtatAjustement::reussi && rejoint(e, v, v.pas + 1e-9);
        test::bruitmaximal(*p);
        int couvre = 0, nondetermines = 0, plateaux = 0;
        double largeur = 0;
        for (int i = 0; i < balayages; ++i) {
            const AjustementPic a = analyse(balaye(*p, mode, z.entrees));
            if (a.etat != EtatAjustement::reussi) {
                ++nondetermines;
                continue;
            }
            const Plage r = plageoptimum(a);
            couvre += rejoint(r, v, 0);
            plateaux += a.plateau();
            largeur += r.haut - r.bas;
        }
        char vraie[64], ajuste[64];
        std::snprintf(vraie, sizeof vraie, "%g (%g-%g)", v.optimum, v.debut, v.fin);
        std::snprintf(ajuste, sizeof ajuste, sansbruit.plateau() ? "%.2f-%.2f" : "%.2f", e.bas,
                      e.haut);
        const int reussis = balayages - nondetermines;
        std::printf("%-21s %-12s %-19s %-8s %9.2f %8d %9d %9.3f\n", z.nom, vraie, ajuste,
                    dansunpas ? "yes" : "NO", pourcent(couvre, balayages), nondetermines, plateaux,
                    reussis ? largeur / reussis : 0);
    }
    std::printf("\n");
}

void controlearrhenius(uint32_t graine) {
    std::printf("Arrhenius, noiseless, default range\n%-21s %-8s %11s %11s %9s %7s\n", "enzyme",
                "range", "Ea (kJ/mol)", "from f(T)", "diff (%)", "Q10");
    for (const Enzyme& z : enzymes) {
        auto p = std::make_unique<Programme>();
        p->alea.initialise(graine);
        const AnalyseTemperature a =
            analysetemperature(balaye(*p, ModeRepresentation::vitessetemperature, z.entrees));
        if (!a.arrhenius.valide()) {
            std::printf("%-21s no line\n", z.nom);
            continue;
        }
        const double attendue =
            -penteprofil(z.profil, int(a.arrhenius.tbas), int(a.arrhenius.thaut)) * 8.314462618 /
            1000;
        char plage[64];
        std::snprintf(plage, sizeof plage, "%g-%g", a.arrhenius.tbas, a.arrhenius.thaut);
        std::printf("%-21s %-8s %11.4f %11.4f %9.4f %7.3f\n", z.nom, plage, a.arrhenius.Ea.valeur,
                    attendue, 100 * (a.arrhenius.Ea.valeur / attendue - 1), a.arrhenius.Q10.valeur);
    }
    std::printf("\n");
}

void controleenzyme(int balayages, uint32_t graine) {
    struct Cas {
        const char* nom;
        EntreesModele entrees;
        bool proportionnelle; // the model's truth
    };
    const Cas cas[] = {
        {"Amylase", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, true},
        {"Hexokinase + Glucose 6P 5", {hexokinase, glucose, glucose6p, 0, 75, 37, 5, 5}, false},
    };
    // Beside the verdict, how often each of its two tests passes alone.
    std::printf("Enzyme sweeps (0 to 10), largest noise\n%-26s %9s %14s %8s\n", "enzyme",
                "right (%)", "icpt holds 0", "runs ok");
    for (const Cas& c : cas) {
        auto p = std::make_unique<Programme>();
        p->alea.initialise(graine);
        test::bruitmaximal(*p);
        int juste = 0, ordonnee = 0, suites = 0;
        for (int i = 0; i < balayages; ++i) {
            const AnalyseEnzyme a =
                analyseenzyme(balaye(*p, ModeRepresentation::vitesseenzyme, c.entrees));
            ordonnee += a.ordonneeverdict.bas <= 0 && a.ordonneeverdict.haut >= 0;
            suites += a.suites.p >= seuilsuites;
            juste += a.proportionnelle() == c.proportionnelle;
        }
        std::printf("%-26s %9.2f %14.2f %8.2f\n", c.nom, pourcent(juste, balayages),
                    pourcent(ordonnee, balayages), pourcent(suites, balayages));
    }
    std::printf("\n");
}

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int balayages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const uint32_t graine = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 20261214u;
    if (balayages < 1) {
        std::fprintf(stderr, "usage: orvane_controlebalayages [sweeps] [seed]\n");
        return 2;
    }
    using namespace orvane;
    std::printf("%d sweeps per enzyme, noise 10 %%, substrate 50 g/l, enzyme 5, seed %u\n\n",
                balayages, graine);
    controlepic("Temperature sweeps (0 to 90 C), optimum", ModeRepresentation::vitessetemperature,
                balayages, graine,
                [](std::vector<PointBalayage> p) { return analysetemperature(std::move(p)).pic; });
    controlepic("pH sweeps (0 to 14), optimum", ModeRepresentation::vitesseph, balayages, graine,
                [](std::vector<PointBalayage> p) { return analyseph(std::move(p)).pic; });
    controlearrhenius(graine);
    controleenzyme(balayages, graine);
    std::printf("binomial standard error at 95 %%: %.2f points\n",
                100 * std::sqrt(0.95 * 0.05 / balayages));
    return 0;
}
