// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the temperature, pH and enzyme sweep analyses against the model's exact values, over
// seeded sweeps made as the program makes them, on a grid of the conditions a class uses (enzyme
// 3, 5 and 10; for pH sweeps, baths at 25, 37 and 45 degrees C; 37 degrees C and enzyme 5 are
// the default sliders), for every enzyme of the catalogue that has a sweep and the custom enzyme
// with either pH sensitivity, at several noise levels and for three seeds:
// - the exact optimum is the sweep value of the largest noiseless velocity (any of them, should
//   two be equal); an analysis covers it when the optimum's 95 % interval, the plateau's ends'
//   intervals, or the flat top it states instead, hold it;
// - the exact Ea is -R times the slope b of the Arrhenius curve exp(a + b / T) fitted by least
//   squares to the noiseless velocities over the temperatures the analysis took, as the
//   analysis fits the noisy ones (a profile that bends away from Arrhenius' law has no single
//   slope: the unweighted line through ln f is 1.5 % steeper); computed here by its own
//   Gauss-Newton steps;
// - Amylase's enzyme sweep is found compatible with proportionality, and Hexokinase's with
//   Glucose 6P (whose velocity falls by a fixed amount) not.
// Each figure comes with its binomial standard error. A sweep whose fit gives no optimum, or no
// Ea, states nothing to cover: it is left out of the coverage and counted apart (at 10 %).
//
//   orvane_controlebalayages [sweeps per cell, default 1000] [first seed, default 20261214]
//                            [part: optimums, arrhenius or enzyme; default all three]
//                            [grid, default; or defaults: the default sliders only, for long runs]

#include "analysis/analyseenzyme.h"
#include "analysis/analyseph.h"
#include "analysis/analysetemperature.h"
#include "support/balayage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

namespace orvane {
namespace {

struct Enzyme {
    const char* nom;
    EntreesModele entrees; // the temperature sweep's pH: 7 where the enzyme acts there
    bool cree = false;
    bool etroit = false; // the custom enzyme's narrow pH table
};

// "Thréonine désaminase" acts only on "Thréonine", which the substrate list holds in the
// substrate sweep alone: its temperature and pH sweeps stay at zero.
const Enzyme enzymes[] = {
    {"Amylase", {amylase, amidon, aucune, 0, 70, 37, 5, 0}},
    {"Pepsine (pH 2.5)", {pepsine, gelatine, aucune, 0, 25, 37, 5, 0}},
    {"Trypsine", {trypsine, gelatine, aucune, 0, 70, 37, 5, 0}},
    {"Invertase (pH 4.5)", {invertase, saccharose, aucune, 0, 45, 37, 5, 0}},
    {"Maltase", {maltase, maltose, aucune, 0, 70, 37, 5, 0}},
    {"Hexokinase", {hexokinase, glucose, aucune, 0, 70, 37, 5, 0}},
    {"Custom, peu sensible", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, true, false},
    {"Custom, tres sensible", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, true, true},
};

const int bruits[] = {2, 5, 10};

// The sliders a sweep does not move.
struct Condition {
    const char* nom;
    int temperature;
    int enzyme;
};
const Condition conditionstemperature[] = {
    {"enzyme 3", 37, 3}, {"enzyme 5", 37, 5}, {"enzyme 10", 37, 10}};
const Condition conditionsph[] = {{"37 C, enzyme 5", 37, 5},
                                  {"25 C, enzyme 5", 25, 5},
                                  {"45 C, enzyme 5", 45, 5},
                                  {"37 C, enzyme 3", 37, 3},
                                  {"37 C, enzyme 10", 37, 10}};

EntreesModele dans(const Enzyme& z, const Condition& c) {
    EntreesModele e = z.entrees;
    e.temperature = c.temperature;
    e.enzymeqte = c.enzyme;
    return e;
}

std::unique_ptr<Programme> programme(const Enzyme& z, uint32_t graine, int bruit) {
    auto p = std::make_unique<Programme>();
    p->alea.initialise(graine);
    p->reglages.enzymecreee = z.cree;
    p->reglages.tressensibleph = z.etroit;
    p->reglages.simulealea = bruit > 0;
    p->reglages.amplitudealea = amplitudealeadeposition(bruit);
    return p;
}

std::vector<PointBalayage> balaye(Programme& p, ModeRepresentation mode, const EntreesModele& e) {
    p.mesures.numexp = -1;
    const int k = test::balayage(p, mode, e);
    return triesselonx(pointsbalayage(p.mesures, mode, k));
}

// The sweep values of the largest noiseless velocity.
std::vector<double> optimums(const std::vector<PointBalayage>& vrais) {
    double max = 0;
    for (const PointBalayage& p : vrais)
        max = std::max(max, p.v);
    std::vector<double> x;
    for (const PointBalayage& p : vrais)
        if (p.v == max)
            x.push_back(p.x);
    return x;
}

struct Plage {
    double bas, haut;
};
// What the analysis states of the optimum.
Plage plageoptimum(const AjustementPic& a) {
    if (a.plat)
        return {a.plat->debut, a.plat->fin};
    return {a.debut.bas, a.plateau() ? a.fin->haut : a.debut.haut};
}

bool couvre(const AjustementPic& a, const std::vector<double>& vrais) {
    if (a.etat != EtatAjustement::reussi)
        return false;
    const Plage r = plageoptimum(a);
    return std::any_of(vrais.begin(), vrais.end(),
                       [&](double x) { return r.bas <= x + 1e-9 && x - 1e-9 <= r.haut; });
}

// Ea (kJ/mol) of the Arrhenius curve exp(a + b / T) fitted by least squares to the noiseless
// velocities from tbas to thaut, found by Gauss-Newton steps on its two parameters.
double eaexacte(const std::vector<PointBalayage>& vrais, double tbas, double thaut) {
    std::vector<double> x, v;
    for (const PointBalayage& p : vrais)
        if (p.x >= tbas && p.x <= thaut && p.v > 0) {
            x.push_back(1 / (p.x + 273.15));
            v.push_back(p.v);
        }
    // Start from the line through the two ends' logarithms.
    double b = (std::log(v.back()) - std::log(v.front())) / (x.back() - x.front());
    double a = std::log(v.front()) - b * x.front();
    for (int pas = 0; pas < 100; ++pas) {
        // The normal equations J'J d = J'r, J's columns m and m x.
        double j11 = 0, j12 = 0, j22 = 0, g1 = 0, g2 = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const double m = std::exp(a + b * x[i]), r = v[i] - m;
            j11 += m * m, j12 += m * m * x[i], j22 += m * m * x[i] * x[i];
            g1 += m * r, g2 += m * x[i] * r;
        }
        const double det = j11 * j22 - j12 * j12;
        a += (j22 * g1 - j12 * g2) / det;
        b += (j11 * g2 - j12 * g1) / det;
    }
    return -b * 8.314462618 / 1000;
}

struct Compte {
    int oui = 0, total = 0;
    void ajoute(bool b) {
        oui += b;
        ++total;
    }
};
// A share in percent with its binomial standard error.
void imprime(const Compte& c) {
    const double p = c.total ? double(c.oui) / c.total : 0;
    std::printf(" %6.2f±%4.2f", 100 * p, c.total ? 100 * std::sqrt(p * (1 - p) / c.total) : 0);
}

void controleoptimums(ModeRepresentation mode, const char* titre,
                      std::span<const Condition> conditions, int balayages, uint32_t graine) {
    std::printf("%s: optimum or stated flat top covers the exact optimum (%% of the fits that "
                "give one); at 10 %%, flat tops and failed fits (%% of sweeps)\n"
                "%-22s %-16s %-9s",
                titre, "enzyme", "condition", "exact");
    for (int b : bruits)
        for (int s = 0; s < 3; ++s)
            std::printf(" %4d%%,seed+%d", b, s);
    std::printf("    flat (10%%)  failed (10%%)\n");
    for (const Enzyme& z : enzymes)
        for (const Condition& condition : conditions) {
            const EntreesModele entrees = dans(z, condition);
            const auto vrais = optimums(balaye(*programme(z, graine, 0), mode, entrees));
            char texte[32];
            std::snprintf(texte, sizeof texte, vrais.size() == 1 ? "%g" : "%g..", vrais.front());
            std::printf("%-22s %-16s %-9s", z.nom, condition.nom, texte);
            Compte plats, echecs;
            for (int b : bruits)
                for (uint32_t s = 0; s < 3; ++s) {
                    auto p = programme(z, graine + s, b);
                    Compte c;
                    for (int i = 0; i < balayages; ++i) {
                        const auto points = balaye(*p, mode, entrees);
                        const AjustementPic a = mode == ModeRepresentation::vitesseph
                                                    ? analyseph(points).pic
                                                    : analysetemperature(points).pic;
                        if (a.etat == EtatAjustement::reussi)
                            c.ajoute(couvre(a, vrais));
                        if (b == 10) {
                            plats.ajoute(a.plat.has_value());
                            echecs.ajoute(a.etat != EtatAjustement::reussi);
                        }
                    }
                    imprime(c);
                }
            imprime(plats);
            imprime(echecs);
            std::printf("\n");
            std::fflush(stdout);
        }
    std::printf("\n");
}

void controlearrhenius(std::span<const Condition> conditions, int balayages, uint32_t graine) {
    std::printf("Arrhenius, default range: the 95 %% interval of Ea covers the exact Ea (%%); "
                "mean Ea / exact - 1 (%%) at 10 %%\n%-22s %-10s %-8s %9s",
                "enzyme", "condition", "range", "exact Ea");
    for (int b : bruits)
        for (int s = 0; s < 3; ++s)
            std::printf(" %4d%%,seed+%d", b, s);
    std::printf("  bias(10%%) no Ea (10%%)\n");
    for (const Enzyme& z : enzymes)
        for (const Condition& condition : conditions) {
            const EntreesModele entrees = dans(z, condition);
            const auto vrais =
                balaye(*programme(z, graine, 0), ModeRepresentation::vitessetemperature, entrees);
            const Arrhenius sansbruit = analysetemperature(vrais).arrhenius;
            char plage[32];
            std::snprintf(plage, sizeof plage, "%g-%g", sansbruit.tbas, sansbruit.thaut);
            std::printf("%-22s %-10s %-8s %9.3f", z.nom, condition.nom, plage,
                        eaexacte(vrais, sansbruit.tbas, sansbruit.thaut));
            double biais = 0;
            int n = 0;
            Compte echecs;
            for (int b : bruits)
                for (uint32_t s = 0; s < 3; ++s) {
                    auto p = programme(z, graine + s, b);
                    Compte c;
                    for (int i = 0; i < balayages; ++i) {
                        const Arrhenius a =
                            analysetemperature(
                                balaye(*p, ModeRepresentation::vitessetemperature, entrees))
                                .arrhenius;
                        if (b == 10)
                            echecs.ajoute(!a.determinee());
                        if (!a.determinee())
                            continue;
                        const double exacte = eaexacte(vrais, a.tbas, a.thaut);
                        c.ajoute(a.Ea.bas <= exacte && exacte <= a.Ea.haut);
                        if (b == 10) {
                            biais += a.Ea.valeur / exacte - 1;
                            ++n;
                        }
                    }
                    imprime(c);
                }
            std::printf("  %+8.2f", n ? 100 * biais / n : 0);
            imprime(echecs);
            std::printf("\n");
            std::fflush(stdout);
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
    std::printf("Enzyme sweeps (0 to 10), noise 10 %%: right verdicts (%%)\n%-26s", "enzyme");
    for (int s = 0; s < 3; ++s)
        std::printf("      seed+%d", s);
    std::printf("\n");
    for (const Cas& c : cas) {
        std::printf("%-26s", c.nom);
        for (uint32_t s = 0; s < 3; ++s) {
            auto p = programme(Enzyme{}, graine + s, 10);
            Compte juste;
            for (int i = 0; i < balayages; ++i)
                juste.ajoute(analyseenzyme(balaye(*p, ModeRepresentation::vitesseenzyme, c.entrees))
                                 .proportionnelle() == c.proportionnelle);
            imprime(juste);
        }
        std::printf("\n");
    }
    std::printf("\n");
}

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int balayages = argc > 1 ? std::atoi(argv[1]) : 1000;
    const uint32_t graine = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 20261214u;
    if (balayages < 1) {
        std::fprintf(stderr, "usage: orvane_controlebalayages [sweeps] [first seed] [part]\n");
        return 2;
    }
    using namespace orvane;
    std::printf("%d sweeps per cell, substrate 50 g/l, seeds %u to %u\n\n", balayages, graine,
                graine + 2);
    const std::string partie = argc > 3 ? argv[3] : "";
    // The default sliders: enzyme 5 in the temperature grid, 37 C and enzyme 5 in the pH one.
    const bool grille = argc <= 4 || std::string(argv[4]) != "defaults";
    const std::span<const Condition> temperature(conditionstemperature), ph(conditionsph);
    const auto choisies = [&](std::span<const Condition> c, size_t defaut) {
        return grille ? c : c.subspan(defaut, 1);
    };
    if (partie.empty() || partie == "optimums") {
        controleoptimums(ModeRepresentation::vitessetemperature, "Temperature sweeps (0 to 90 C)",
                         choisies(temperature, 1), balayages, graine);
        controleoptimums(ModeRepresentation::vitesseph, "pH sweeps (0 to 14)", choisies(ph, 0),
                         balayages, graine);
    }
    if (partie.empty() || partie == "arrhenius")
        controlearrhenius(choisies(temperature, 1), balayages, graine);
    if (partie.empty() || partie == "enzyme")
        controleenzyme(balayages, graine);
    return 0;
}
