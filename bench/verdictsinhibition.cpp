// SPDX-License-Identifier: GPL-3.0-or-later
// How often the inhibition study names the right class, over seeded noisy studies as a class
// would run them: four substrate sweeps at quantities 0, 3, 6 and 10 of one inhibitor, the
// largest noise, tubes every 50 g/l from 50, pH at the slider's default, on a grid of baths
// (25, 37 and 45 °C) and enzyme quantities (3, 5 and 10). Every inhibitor of the catalogue on
// its enzyme, the custom enzyme's two, and both of a few mystery variants. The truth is the
// model's own: which of Km and Vm the inhibitor moves. A verdict is right, "indéterminé", or
// wrong (another class); a study refused (sigmoid, a control without fit) counts apart, as not
// right. Each figure comes with its binomial standard error; each wrong verdict is listed with
// the seed of its study, which alone draws its noise, to study it again.
//
//   orvane_verdictsinhibition [studies per inhibitor and condition, default 40] [seed...]
//   (three seeds by default)

#include "analysis/inhibition.h"
#include "model/denaturation.h"
#include "model/vmphtemp.h"
#include "support/balayagesinhibition.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

struct Cas {
    std::string nom;
    test::Inhibiteur inhibiteur;
    Reglages reglages; // the custom enzyme's, for a custom or mystery inhibitor
};

struct Compte {
    int etudes = 0;
    int justes = 0, indetermines = 0, faux = 0, refuses = 0;
    int constantes = 0; // right verdicts whose constant's interval holds the model's
    void ajoute(const Compte& c) {
        etudes += c.etudes;
        justes += c.justes;
        indetermines += c.indetermines;
        faux += c.faux;
        refuses += c.refuses;
        constantes += c.constantes;
    }
};

// "12.34 ± 0.56": a percentage of `total` and its binomial standard error.
std::string pourcent(int n, int total) {
    if (total == 0)
        return "—";
    const double p = double(n) / total;
    char t[40];
    std::snprintf(t, sizeof t, "%6.2f ± %4.2f", 100 * p, 100 * std::sqrt(p * (1 - p) / total));
    return t;
}

EntreesModele entrees(const test::Inhibiteur& inh, int quantite) {
    const bool aucun = quantite == 0;
    return {inh.enzyme,
            inh.substrat,
            aucun ? aucune : inh.autremol,
            aucun ? inhibiteurcreeaucun : inh.inhibiteurcree,
            inh.ph,
            inh.temperature,
            inh.enzymeqte,
            quantite};
}

// The model's class and constant, from its Km and Vm at quantities 0 and 1.
struct Verite {
    ClasseInhibition classe = ClasseInhibition::indeterminee;
    double constante = 0; // Ki of Km (1 + i/Ki), or the quantity halving Vm
};

Verite verite(const Programme& p, const test::Inhibiteur& inh) {
    EtatModele zero, un;
    vmphtemp(entrees(inh, 0), p.reglages, p.tableph, zero);
    vmphtemp(entrees(inh, 1), p.reglages, p.tableph, un);
    const bool km = un.Km != zero.Km;
    const bool vm = un.Vm != zero.Vm;
    if (km && !vm)
        return {ClasseInhibition::competitive, zero.Km / (un.Km - zero.Km)};
    if (vm && !km)
        return {ClasseInhibition::noncompetitive, zero.Vm / (2 * (zero.Vm - un.Vm))};
    return {km && vm ? ClasseInhibition::mixte : ClasseInhibition::indeterminee, 0};
}

// A wrong verdict, to study again: one study from its seed.
struct Faux {
    std::string nom;
    int temperature, enzymeqte;
    uint32_t graine;
    ClasseInhibition classe;
};
std::vector<Faux> faux;

Compte mesure(const Cas& cas, int temperature, int enzymeqte, int etudes, uint32_t graine) {
    auto p = std::make_unique<Programme>();
    initialisetablesph(p->tableph);
    if (cas.inhibiteur.inhibiteurcree != inhibiteurcreeaucun) {
        p->reglages = cas.reglages;
        recalculetdenat(p->reglages, 0);
    }
    test::bruitmaximal(*p);
    test::Inhibiteur inh = cas.inhibiteur;
    inh.temperature = temperature;
    inh.enzymeqte = enzymeqte;
    p->reglages.enzymecreee = inh.inhibiteurcree != inhibiteurcreeaucun;
    const Verite v = verite(*p, inh);
    Compte c;
    for (int n = 0; n < etudes; ++n) {
        const uint32_t g = graine + uint32_t(n);
        p->alea.initialise(g);
        const SourceInhibition s = test::balayagesinhibition(*p, inh, {0, 3, 6, 10});
        const EtudeInhibition e = etudieinhibition(s.points);
        ++c.etudes;
        if (e.refus != RefusInhibition::aucun)
            ++c.refuses;
        else if (e.classe == v.classe) {
            ++c.justes;
            c.constantes +=
                e.constante.valeur.bas <= v.constante && v.constante <= e.constante.valeur.haut;
        } else if (e.classe == ClasseInhibition::indeterminee)
            ++c.indetermines;
        else {
            ++c.faux;
            faux.push_back({cas.nom, temperature, enzymeqte, g, e.classe});
        }
    }
    return c;
}

std::vector<Cas> lescas() {
    std::vector<Cas> cas;
    const auto catalogue = [&](const char* nom, int enzyme, int substrat, int autremol) {
        cas.push_back({nom, {nom, enzyme, substrat, autremol, inhibiteurcreeaucun}, {}});
    };
    catalogue("TLCC, trypsine", trypsine, gelatine, tlcc);
    catalogue("glycérol, hexokinase", hexokinase, glucose, glycerol);
    catalogue("ribose, hexokinase", hexokinase, glucose, ribose);
    catalogue("glucose 6P, hexokinase", hexokinase, glucose, glucose6p);
    Reglages cree;
    cree.enzymecreee = true;
    cas.push_back({"IC, enzyme créée", test::inhibiteurc, cree});
    cas.push_back({"INC, enzyme créée", test::inhibiteurnc, cree});
    for (const Enigme& v : test::enigmesinhibition())
        for (const test::Inhibiteur* inh : {&test::inhibiteurc, &test::inhibiteurnc}) {
            const std::string nom =
                "énigme " + v.code.toStdString() + (inh == &test::inhibiteurc ? ", IC" : ", INC");
            cas.push_back({nom, *inh, v.reglages});
        }
    for (Cas& c : cas)
        c.inhibiteur.ph = 70; // the slider's default
    return cas;
}

void ligne(const std::string& nom, const Compte& n) {
    std::printf("%-24s %6d %15s %15s %15s %8d %15s\n", nom.c_str(), n.etudes,
                pourcent(n.justes, n.etudes).c_str(), pourcent(n.indetermines, n.etudes).c_str(),
                pourcent(n.faux, n.etudes).c_str(), n.refuses,
                pourcent(n.constantes, n.justes).c_str());
}

void entete() {
    std::printf("%-24s %6s %15s %15s %15s %8s %15s\n", "inhibitor", "n", "right (%)",
                "undeterm. (%)", "wrong (%)", "refused", "const. in CI (%)");
}

} // namespace
} // namespace orvane

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int etudes = argc > 1 ? std::atoi(argv[1]) : 40;
    std::vector<uint32_t> graines;
    for (int k = 2; k < argc; ++k)
        graines.push_back(uint32_t(std::strtoul(argv[k], nullptr, 10)));
    if (graines.empty())
        graines = {20261214u, 7u, 424242u};
    if (etudes < 1) {
        std::fprintf(stderr, "usage: orvane_verdictsinhibition [studies] [seed...]\n");
        return 2;
    }
    using namespace orvane;
    const std::vector<Cas> cas = lescas();
    for (uint32_t graine : graines) {
        std::printf("Quantities 0, 3, 6, 10; largest noise; tubes every 50 g/l from 50; pH 7; "
                    "25, 37, 45 °C x enzyme 3, 5, 10; %d studies per inhibitor and condition; "
                    "seed %u\n\n",
                    etudes, graine);
        entete();
        Compte total, defaut;
        uint32_t cellule = 0; // each inhibitor and condition draws its own sequence
        for (const Cas& c : cas) {
            Compte n;
            for (int temperature : {25, 37, 45})
                for (int enzymeqte : {3, 5, 10}) {
                    const Compte m = mesure(c, temperature, enzymeqte, etudes,
                                            graine * 1000003u + 100000u * ++cellule);
                    n.ajoute(m);
                    if (temperature == 37 && enzymeqte == 5)
                        defaut.ajoute(m);
                }
            ligne(c.nom, n);
            total.ajoute(n);
        }
        ligne("all conditions", total);
        ligne("37 °C, enzyme 5", defaut);
        for (const Faux& f : faux)
            std::printf("wrong: %s, %d °C, enzyme %d, seed %u, class %d\n", f.nom.c_str(),
                        f.temperature, f.enzymeqte, f.graine, int(f.classe));
        faux.clear();
        std::printf("\n");
    }
    return 0;
}
