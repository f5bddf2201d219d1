// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ajustement.h"

#include "analysis/linearisations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {

namespace {

// The Hill curve as a logistic function of w = nH ln(K0.5 / S), written so that neither side of
// the sigmoid overflows: the fraction of Vm reached and its complement.
struct Logistique {
    double fraction;
    double complement;
};
Logistique logistique(double w) {
    const double e = std::exp(-std::abs(w));
    const double a = 1 / (1 + e);
    const double b = e / (1 + e);
    return w >= 0 ? Logistique{b, a} : Logistique{a, b};
}

// A point as the models read it: its substrate, and the logarithm the Hill curve needs, taken
// once rather than at every step of the search.
struct Substrat {
    double s;
    double lns;
};

// Michaelis-Menten in (Km, Vm): the value at s and its gradient.
struct ModeleMichaelis {
    static constexpr size_t n = 2;
    static double valeur(Substrat x, std::span<const double> p, std::span<double> g) {
        const double Km = p[0], Vm = p[1];
        const double d = Km + x.s;
        g[0] = -Vm * x.s / (d * d);
        g[1] = x.s / d;
        return Vm * x.s / d;
    }
};

// Hill in (Vm, K0.5, nH).
struct ModeleHill {
    static constexpr size_t n = 3;
    static double valeur(Substrat x, std::span<const double> p, std::span<double> g) {
        const double Vm = p[0], K = p[1], h = p[2];
        const double lnrapport = std::log(K) - x.lns;
        const Logistique l = logistique(h * lnrapport);
        const double pente = l.fraction * l.complement;
        g[0] = l.fraction;
        g[1] = -Vm * pente * h / K;
        g[2] = -Vm * pente * lnrapport;
        return Vm * l.fraction;
    }
};

// The fits run on points scaled by their largest substrate and velocity, so that they behave the
// same whatever the units and the magnitudes typed.
struct Echelle {
    double s = 1;
    double v = 1;
    double smin = 1; // the smallest substrate, scaled
};

Echelle echelle(const std::vector<PointVitesse>& points) {
    Echelle e;
    if (points.empty())
        return e;
    double smin = points.front().s;
    e.s = e.v = 0;
    for (const PointVitesse& p : points) {
        e.s = std::max(e.s, p.s);
        e.v = std::max(e.v, p.v);
        smin = std::min(smin, p.s);
    }
    e.smin = smin / e.s;
    return e;
}

std::vector<PointVitesse> reduits(const std::vector<PointVitesse>& points, const Echelle& e) {
    std::vector<PointVitesse> r;
    r.reserve(points.size());
    for (const PointVitesse& p : points)
        r.push_back({p.s / e.s, p.v / e.v});
    return r;
}

// How close the search comes to its minimum, in the logarithm of a constant: well above its own
// tolerance.
constexpr double precisionrecherche = 1e-8;

// A constant within its interval's half-width of a bound of its search, or on it to the search's
// precision, cannot be told from the bound: the points only say that it lies towards that side,
// as when the search runs beyond it.
void epingle(ResultatMoindresCarres& r, const std::vector<BornesParametre>& bornes) {
    for (size_t k = 0; k < r.estimations.size(); ++k) {
        const Estimation& e = r.estimations[k];
        const double ecart = e.quantile * e.erreurtype / e.valeur + precisionrecherche;
        const int sens = std::log(e.valeur / bornes[k].min) <= ecart   ? -1
                         : std::log(bornes[k].max / e.valeur) <= ecart ? +1
                                                                       : 0;
        if (sens != 0) {
            r.etat = EtatAjustement::nondetermine;
            r.determination = {Indetermination::surborne, int(k), sens};
            r.estimations.clear();
            return;
        }
    }
}

template <typename Modele>
ResultatMoindresCarres ajuste(const std::vector<PointVitesse>& points,
                              std::vector<BornesParametre> bornes, std::vector<double> depart,
                              bool profils) {
    // A start on or beyond a bound would be taken for a search that runs away.
    for (size_t k = 0; k < depart.size(); ++k)
        depart[k] = std::clamp(depart[k], 2 * bornes[k].min, bornes[k].max / 2);
    std::vector<Substrat> x;
    x.reserve(points.size());
    for (const PointVitesse& p : points)
        x.push_back({p.s, std::log(p.s)});
    ProblemeMoindresCarres probleme;
    probleme.points = int(points.size());
    probleme.bornes = bornes;
    // Velocities typed from the simulator carry its uniform noise.
    probleme.erreursuniformes = true;
    probleme.residus = [&](std::span<const double> p, std::span<double> f) {
        std::array<double, Modele::n> g{};
        for (size_t i = 0; i < points.size(); ++i)
            f[i] = Modele::valeur(x[i], p, g) - points[i].v;
        return true;
    };
    probleme.jacobien = [&](std::span<const double> p, std::span<double> j) {
        std::array<double, Modele::n> g{};
        for (size_t i = 0; i < points.size(); ++i) {
            Modele::valeur(x[i], p, g);
            for (size_t k = 0; k < Modele::n; ++k)
                j[i + k * points.size()] = g[k];
        }
        return true;
    };
    ResultatMoindresCarres r = ajustemoindrescarres(probleme, depart, profils);
    if (r.etat == EtatAjustement::reussi)
        epingle(r, bornes);
    return r;
}

Estimation enunites(const Estimation& e, double facteur) {
    return {e.valeur * facteur, e.erreurtype * facteur, e.bas * facteur, e.haut * facteur,
            e.basouvert,        e.hautouvert,           e.quantile};
}

double vitessemaximale(const std::vector<PointVitesse>& points) {
    double m = 0;
    for (const PointVitesse& p : points)
        m = std::max(m, p.v);
    return m;
}

// The substrate at which the points first reach half of `vm`, between two points.
double demisaturation(const std::vector<PointVitesse>& points, double vm) {
    std::vector<PointVitesse> tries = points;
    std::sort(tries.begin(), tries.end(), [](auto& a, auto& b) { return a.s < b.s; });
    for (size_t i = 1; i < tries.size(); ++i)
        if (tries[i].v >= vm / 2) {
            const PointVitesse& a = tries[i - 1];
            const PointVitesse& b = tries[i];
            if (b.v <= a.v)
                return b.s;
            return a.s + (vm / 2 - a.v) * (b.s - a.s) / (b.v - a.v);
        }
    return tries.empty() ? 1 : tries.back().s;
}

// The least-squares line of v against S falls: the points go the wrong way for any saturation
// curve, which a refusal should say rather than name the constant that runs to 0.
bool decroissant(const std::vector<PointVitesse>& points) {
    std::vector<QPointF> xy;
    xy.reserve(points.size());
    for (const PointVitesse& p : points)
        xy.emplace_back(p.s, p.v);
    const auto d = regression(xy);
    return d && d->pente < 0;
}

BornesParametre bornesconstante(const Echelle& e) {
    return {constantemin * e.smin, constantemax};
}

} // namespace

double michaelis(double s, double Km, double Vm) {
    return Vm * s / (Km + s);
}

double hill(double s, double Vm, double K05, double nH) {
    if (s <= 0)
        return 0;
    return Vm * logistique(nH * std::log(K05 / s)).fraction;
}

AjustementMichaelis ajustemichaelis(const std::vector<PointVitesse>& points, bool profils) {
    AjustementMichaelis a;
    a.points = int(points.size());
    const Echelle e = echelle(points);
    const std::vector<PointVitesse> r = reduits(points, e);
    // The Hanes-Woolf line starts the search close to the minimum; failing it, the half
    // saturation of the points.
    std::vector<double> depart;
    const EstimationLineaire hw = estimelineaire(Linearisation::haneswoolf, r);
    if (hw.estimationvalide)
        depart = {hw.Km, hw.Vm};
    else
        depart = {std::max(demisaturation(r, 1.2), 1e-3), 1.2};
    const ResultatMoindresCarres res = ajuste<ModeleMichaelis>(
        r, {bornesconstante(e), {vitessemin, vitessemax}}, std::move(depart), profils);
    a.etat = res.etat;
    a.determination = res.determination;
    if (a.etat != EtatAjustement::reussi) {
        a.decroissant = decroissant(r);
        return a;
    }
    a.Km = enunites(res.estimations[0], e.s);
    a.Vm = enunites(res.estimations[1], e.v);
    a.covariance = res.covariances[1] * e.s * e.v;
    a.ecarttype = res.ecarttype() * e.v;
    return a;
}

AjustementHill ajustehill(const std::vector<PointVitesse>& points, bool profils) {
    AjustementHill a;
    a.points = int(points.size());
    const Echelle e = echelle(points);
    const std::vector<PointVitesse> r = reduits(points, e);
    // Start from a maximum a little above the points, their half saturation, and the slope of
    // the Hill plot, ln(v / (Vm - v)) against ln S.
    const double vm = 1.1 * vitessemaximale(r);
    std::vector<QPointF> hillplot;
    for (const PointVitesse& p : r)
        hillplot.emplace_back(std::log(p.s), std::log(p.v / (vm - p.v)));
    const auto droite = regression(hillplot);
    const double nh = droite ? std::clamp(droite->pente, 0.5, 6.0) : 1.0;
    const ResultatMoindresCarres res =
        ajuste<ModeleHill>(r, {{vitessemin, vitessemax}, bornesconstante(e), {hillmin, hillmax}},
                           {vm, std::max(demisaturation(r, vm), 1e-3), nh}, profils);
    a.etat = res.etat;
    a.determination = res.determination;
    if (a.etat != EtatAjustement::reussi) {
        a.decroissant = decroissant(r);
        return a;
    }
    a.Vm = enunites(res.estimations[0], e.v);
    a.K05 = enunites(res.estimations[1], e.s);
    a.nH = res.estimations[2];
    a.ecarttype = res.ecarttype() * e.v;
    return a;
}

} // namespace orvane
