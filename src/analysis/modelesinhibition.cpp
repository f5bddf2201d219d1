// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/modelesinhibition.h"

#include "analysis/ajustement.h"
#include "analysis/inhibition.h"

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

// The strengths 1/Ki and 1/Ki' are searched per unit of the largest quantity, from just above
// the value that would cancel the rate law's denominator to a thousand times the largest
// quantity's effect.
constexpr double forcemin = -0.95;
constexpr double forcemax = 1e3;

// Which strengths a model frees: 1/Ki on Km's term, 1/Ki' on the substrate's term; the
// non-competitive model has one strength on both.
struct Forme {
    bool ki;
    bool kiprime;
    bool partagee;
    int parametres() const { return 2 + int(ki) + int(kiprime && !partagee); }
};
Forme forme(ModeleInhibition m) {
    switch (m) {
    case ModeleInhibition::competitif:
        return {true, false, false};
    case ModeleInhibition::incompetitif:
        return {false, true, false};
    case ModeleInhibition::noncompetitif:
        return {true, true, true};
    case ModeleInhibition::mixte:
        break;
    }
    return {true, true, false};
}

struct Reduit {
    double s, i, v;
};

// v = Vm S / (Km a + S b), a = 1 + i k, b = 1 + i k': the value and, into g, its gradient over
// the model's parameters (Km, Vm, then its strengths).
bool evalue(const Forme& f, const Reduit& x, std::span<const double> p, double& v,
            std::span<double> g) {
    const double Km = p[0], Vm = p[1];
    const double k = f.ki ? p[2] : 0;
    const double kp = f.partagee ? k : (f.kiprime ? p[f.ki ? 3 : 2] : 0);
    const double a = 1 + x.i * k;
    const double b = 1 + x.i * kp;
    const double d = Km * a + x.s * b;
    if (!(a > 0) || !(b > 0) || !(d > 0))
        return false;
    v = Vm * x.s / d;
    const double dd = -v / d; // dv/dD
    g[0] = dd * a;
    g[1] = x.s / d;
    if (f.partagee) {
        g[2] = dd * x.i * (Km + x.s);
    } else {
        if (f.ki)
            g[2] = dd * Km * x.i;
        if (f.kiprime)
            g[f.ki ? 3 : 2] = dd * x.s * x.i;
    }
    return true;
}

Estimation enunites(const Estimation& e, double facteur) {
    return {e.valeur * facteur, e.erreurtype * facteur,
            e.bas * facteur,    e.haut * facteur,
            e.basouvert,        e.hautouvert};
}

// Ki from the fitted strength: its interval is the strength's, inverted, open above where that
// reaches 0.
ConstanteKi constante(const Estimation& force) {
    ConstanteKi c;
    c.force = force;
    c.fini = force.valeur > 0;
    if (!c.fini)
        return c;
    const double ki = 1 / force.valeur;
    c.ki.valeur = ki;
    c.ki.erreurtype = force.erreurtype * ki * ki;
    c.ki.bas = force.haut > 0 ? 1 / force.haut : 0;
    c.ki.basouvert = force.hautouvert;
    c.ki.hautouvert = !(force.bas > 0) || force.basouvert;
    c.ki.haut = c.ki.hautouvert ? std::numeric_limits<double>::infinity() : 1 / force.bas;
    return c;
}

AjustementGlobal ajuste(ModeleInhibition m, const std::vector<Reduit>& x, double kmdepart,
                        double smin, bool intervalles) {
    const Forme f = forme(m);
    AjustementGlobal a;
    a.modele = m;
    a.points = int(x.size());
    a.parametres = f.parametres();
    ProblemeMoindresCarres pb;
    pb.points = a.points;
    pb.bornes = {{constantemin * smin, constantemax}, {vitessemin, vitessemax}};
    for (int k = 2; k < a.parametres; ++k)
        pb.bornes.push_back({forcemin, forcemax, false});
    pb.residus = [&](std::span<const double> p, std::span<double> r) {
        std::array<double, 4> g{};
        for (size_t n = 0; n < x.size(); ++n) {
            double v = 0;
            if (!evalue(f, x[n], p, v, g))
                return false;
            r[n] = v - x[n].v;
        }
        return true;
    };
    pb.jacobien = [&](std::span<const double> p, std::span<double> j) {
        std::array<double, 4> g{};
        for (size_t n = 0; n < x.size(); ++n) {
            double v = 0;
            if (!evalue(f, x[n], p, v, g))
                return false;
            for (int k = 0; k < a.parametres; ++k)
                j[n + size_t(k) * x.size()] = g[size_t(k)];
        }
        return true;
    };
    std::vector<double> depart{std::clamp(kmdepart, 2 * pb.bornes[0].min, constantemax / 2), 1.0};
    depart.resize(size_t(a.parametres), 0.5);
    const ResultatMoindresCarres r = ajustemoindrescarres(pb, depart, intervalles);
    a.etat = r.etat;
    a.determination = r.determination;
    a.sommecarres = r.sommecarres;
    if (r.etat != EtatAjustement::reussi)
        return a;
    a.Km = r.estimations[0];
    a.Vm = r.estimations[1];
    if (f.ki)
        a.ki = constante(r.estimations[2]);
    if (f.partagee)
        a.kiprime = a.ki;
    else if (f.kiprime)
        a.kiprime = constante(r.estimations[f.ki ? 3 : 2]);
    return a;
}

double aicc(double sommecarres, int n, int parametres) {
    const int k = parametres + 1; // and the residuals' variance
    const double s = std::max(sommecarres, std::numeric_limits<double>::min());
    const double correction =
        n - k - 1 > 0 ? 2.0 * k * (k + 1) / (n - k - 1) : std::numeric_limits<double>::infinity();
    return n * std::log(s / n) + 2 * k + correction;
}

} // namespace

double probabilitef(double f, int d1, int d2) {
    if (!(f > 0))
        return 1;
    return boost::math::cdf(
        boost::math::complement(boost::math::fisher_f_distribution<double>(d1, d2), f));
}

TestF testf(double sommecarres, int ecartdegres, double sommecarresreference, int degresreference) {
    TestF t;
    t.f = std::max(sommecarres - sommecarresreference, 0.0) / ecartdegres /
          (sommecarresreference / degresreference);
    t.p = probabilitef(t.f, ecartdegres, degresreference);
    return t;
}

ModelesInhibition ajustemodeles(const std::vector<PointInhibition>& points, double kmdepart,
                                std::optional<double> sommecarresniveaux, int degresniveaux,
                                bool intervalles) {
    ModelesInhibition r;
    double smax = 0, vmax = 0, imax = 0, smin = std::numeric_limits<double>::infinity();
    for (const PointInhibition& p : points) {
        smax = std::max(smax, p.s);
        smin = std::min(smin, p.s);
        vmax = std::max(vmax, p.v);
        imax = std::max(imax, p.i);
    }
    if (!(smax > 0) || !(vmax > 0) || !(imax > 0))
        return r;
    std::vector<Reduit> x;
    x.reserve(points.size());
    for (const PointInhibition& p : points)
        x.push_back({p.s / smax, p.i / imax, p.v / vmax});
    for (ModeleInhibition m : modelesinhibition) {
        AjustementGlobal a = ajuste(m, x, kmdepart / smax, smin / smax, intervalles);
        a.Km = enunites(a.Km, smax);
        a.Vm = enunites(a.Vm, vmax);
        for (std::optional<ConstanteKi>* c : {&a.ki, &a.kiprime})
            if (*c) {
                (*c)->force = enunites((*c)->force, 1 / imax);
                (*c)->ki = enunites((*c)->ki, imax);
            }
        a.sommecarres *= vmax * vmax;
        r.ajustements[size_t(m)] = a;
    }
    // The mixed model holds the other three (a strength at 0, or both alike): its least sum of
    // squares is no larger than theirs, whatever its own search found.
    AjustementGlobal& mixte = r.ajustements[size_t(ModeleInhibition::mixte)];
    double rssmixte = mixte.etat == EtatAjustement::reussi
                          ? mixte.sommecarres
                          : std::numeric_limits<double>::infinity();
    for (const AjustementGlobal& a : r.ajustements)
        if (a.etat == EtatAjustement::reussi)
            rssmixte = std::min(rssmixte, a.sommecarres);
    const int n = int(points.size());
    const int degresmixte = n - mixte.parametres;
    // The residuals the stored velocities' rounding alone would leave.
    double arrondi = 0;
    for (const PointInhibition& p : points)
        arrondi += (arrondirelatif * p.v) * (arrondirelatif * p.v);
    bool tousmauvais = sommecarresniveaux.has_value();
    for (AjustementGlobal& a : r.ajustements) {
        if (a.etat != EtatAjustement::reussi) {
            tousmauvais = false;
            continue;
        }
        a.aicc = aicc(a.sommecarres, n, a.parametres);
        // A model that leaves rounding only is exact: an F would weigh rounding against
        // rounding.
        a.exact = a.sommecarres <= arrondi;
        if (a.exact) {
            tousmauvais = false;
            continue;
        }
        if (a.modele != ModeleInhibition::mixte && std::isfinite(rssmixte) && degresmixte > 0 &&
            rssmixte > 0) {
            const TestF t = testf(a.sommecarres, 1, rssmixte, degresmixte);
            a.f = t.f;
            a.p = t.p;
        }
        const int ecartdegres = (n - a.parametres) - degresniveaux;
        if (sommecarresniveaux && ecartdegres > 0 && degresniveaux > 0 && *sommecarresniveaux > 0)
            a.plackfit = testf(a.sommecarres, ecartdegres, *sommecarresniveaux, degresniveaux).p;
        if (!a.plackfit || *a.plackfit >= seuilmauvais)
            tousmauvais = false;
    }
    r.tousmauvais = tousmauvais;
    return r;
}

} // namespace orvane
