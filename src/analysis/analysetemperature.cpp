// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysetemperature.h"

#include "analysis/student.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr int passesponderation = 8;

struct Sommes {
    double poids = 0, mx = 0, my = 0, sxx = 0, sxy = 0, syy = 0;
};
Sommes sommes(const std::vector<QPointF>& xy, const std::vector<double>& w) {
    Sommes s;
    for (size_t i = 0; i < xy.size(); ++i) {
        s.poids += w[i];
        s.mx += w[i] * xy[i].x();
        s.my += w[i] * xy[i].y();
    }
    s.mx /= s.poids;
    s.my /= s.poids;
    for (size_t i = 0; i < xy.size(); ++i) {
        const double dx = xy[i].x() - s.mx, dy = xy[i].y() - s.my;
        s.sxx += w[i] * dx * dx;
        s.sxy += w[i] * dx * dy;
        s.syy += w[i] * dy * dy;
    }
    return s;
}

// The Arrhenius curve v = exp(a + b / T) fitted to the velocities themselves (see `Arrhenius`),
// the points in the order of temperature, x holding 1/T. Each Gauss-Newton step is a weighted
// line through the working values ln m + (v - m) / m, m the curve's velocity, with weights m^2
// (scaled to the largest, so that none overflows); the first starts from ln v and v^2 over the
// positive velocities, the others take every point: a velocity the noise made zero or negative
// is as much a measure as one it raised, and leaving it out would flatten the line.
DroiteAjustee droiteponderee(const std::vector<double>& x, const std::vector<double>& v) {
    DroiteAjustee d;
    const size_t n = x.size();
    if (std::count_if(v.begin(), v.end(), [](double u) { return u > 0; }) < pointsminimumdroite)
        return d;
    std::vector<double> m = v, w(n);
    std::vector<QPointF> travail(n);
    double pente = 0, ordonnee = 0, echelle = 1;
    Sommes s;
    for (int passe = 0; passe <= passesponderation; ++passe) {
        const double max = *std::max_element(m.begin(), m.end());
        echelle = max;
        for (size_t i = 0; i < n; ++i) {
            const bool pris = m[i] > 0;
            w[i] = pris ? (m[i] / max) * (m[i] / max) : 0;
            travail[i] = {x[i], pris ? std::log(m[i]) + (v[i] - m[i]) / m[i] : 0};
        }
        s = sommes(travail, w);
        if (!(s.sxx > 0) || !std::isfinite(s.sxx) || !std::isfinite(s.syy) || !(max > 0))
            return d;
        const double b = s.sxy / s.sxx, a = s.my - b * s.mx;
        // Points too scattered for the steps to settle stop them at the last curve that has
        // finite, positive velocities (or at the first line).
        std::vector<double> suivant;
        for (double xi : x)
            suivant.push_back(std::exp(b * xi + a));
        const bool fini = std::all_of(suivant.begin(), suivant.end(),
                                      [](double u) { return u > 0 && std::isfinite(u); });
        if (passe == 0 || fini) {
            pente = b;
            ordonnee = a;
        }
        if (!fini)
            break;
        m = suivant;
    }
    // The velocities' error is the same at every temperature: its size comes from the
    // differences of successive residuals of v, the slope's error from the weights m^2. R^2
    // reads the plotted line, ln v against 1/T, over the positive velocities.
    double differences = 0, sce = 0;
    std::vector<QPointF> positifs;
    std::vector<double> poidspositifs;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const double e = (v[i] - m[i]) - (v[i - 1] - m[i - 1]);
            differences += e * e;
        }
        if (!(v[i] > 0))
            continue;
        const double r = std::log(v[i]) - (pente * x[i] + ordonnee);
        d.residus.push_back(r);
        sce += w[i] * r * r;
        positifs.emplace_back(x[i], std::log(v[i]));
        poidspositifs.push_back(w[i]);
    }
    d.ecarttype = std::sqrt(differences / (2 * double(n - 1)));
    // Successive differences overlap: their variance estimate holds as much as a sum of
    // 2 (n - 1)^2 / (3n - 4) independent squares (Satterthwaite), not n - 2.
    const double degres =
        std::min(double(n) - 2, 2 * double(n - 1) * double(n - 1) / (3 * double(n) - 4));
    const double t = quantilestudent(0.95, degres);
    const double erreur = d.ecarttype / echelle; // in the scaled weights' units
    const double erreurpente = erreur / std::sqrt(s.sxx);
    const double erreurordonnee = erreur * std::sqrt(1 / s.poids + s.mx * s.mx / s.sxx);
    d.pente = estimation(pente, erreurpente, t);
    d.ordonnee = estimation(ordonnee, erreurordonnee, t);
    const double syy = sommes(positifs, poidspositifs).syy;
    d.r2 = syy > 0 ? 1 - sce / syy : 1;
    d.valide = std::isfinite(erreurpente) && std::isfinite(erreurordonnee);
    return d;
}

// Ea in kJ/mol from the slope of ln v against 1/T: the slope is -Ea/R.
double energie(double pente) {
    return -pente * constantegaz / 1000;
}

// Q10 between two temperatures in kelvin on the Arrhenius line: exp(10 Ea / (R T1 T2)).
double q10(double ea, double t1, double t2) {
    return std::exp(10 * ea * 1000 / (constantegaz * t1 * t2));
}

} // namespace

std::optional<PlageTemperature> plagearrheniusdefaut(const std::vector<PointBalayage>& tries,
                                                     const AjustementPic& pic) {
    if (pic.etat != EtatAjustement::reussi)
        return std::nullopt;
    const double h = pic.pic.hauteur;
    std::optional<PlageTemperature> plage;
    for (size_t i = 0; i < tries.size(); ++i) {
        const PointBalayage& p = tries[i];
        if (p.x >= pic.pic.debut)
            break;
        double somme = 0;
        int voisins = 0;
        for (size_t j : {i - 1, i + 1}) // i - 1 wraps past the end for the first point
            if (j < tries.size()) {
                somme += tries[j].v;
                ++voisins;
            }
        const double v = somme / voisins;
        if (v < fractionbasarrhenius * h || v > fractionhautarrhenius * h)
            continue;
        if (!plage)
            plage = PlageTemperature{p.x, p.x};
        plage->max = p.x;
    }
    return plage;
}

Arrhenius ajustearrhenius(const std::vector<PointBalayage>& tries, PlageTemperature plage) {
    Arrhenius a;
    a.plage = plage;
    std::vector<double> x, v;
    for (size_t i = 0; i < tries.size(); ++i) {
        const PointBalayage& p = tries[i];
        if (p.x < plage.min || p.x > plage.max || !std::isfinite(p.v) || p.x <= -zeroabsolu)
            continue;
        if (x.empty())
            a.tbas = p.x;
        a.thaut = p.x;
        (p.v > 0 ? a.utilises : a.nonpositifs).push_back(int(i));
        x.push_back(1 / (p.x + zeroabsolu));
        v.push_back(p.v);
    }
    a.droite = droiteponderee(x, v);
    if (!a.droite.valide)
        return a;
    const Estimation& pente = a.droite.pente;
    // A steeper fall of ln v with 1/T is a larger energy: the interval's sides swap.
    a.Ea = {energie(pente.valeur), pente.erreurtype * constantegaz / 1000, energie(pente.haut),
            energie(pente.bas)};
    const double t1 = a.tbas + zeroabsolu, t2 = a.thaut + zeroabsolu;
    const double q = q10(a.Ea.valeur, t1, t2);
    // Q10 grows with Ea: its interval maps Ea's, and its error follows by the derivative.
    a.Q10 = {q, q * 10 * a.Ea.erreurtype * 1000 / (constantegaz * t1 * t2), q10(a.Ea.bas, t1, t2),
             q10(a.Ea.haut, t1, t2)};
    return a;
}

bool Arrhenius::determinee() const {
    if (!valide())
        return false;
    for (const Estimation* e : {&Ea, &Q10})
        for (double v : {e->valeur, e->erreurtype, e->bas, e->haut})
            if (!std::isfinite(v))
                return false;
    return Ea.erreurtype <= limiteerreurrelative * std::abs(Ea.valeur);
}

AnalyseTemperature analysetemperature(std::vector<PointBalayage> points,
                                      std::optional<PlageTemperature> plage) {
    AnalyseTemperature a;
    a.points = triesselonx(std::move(points));
    a.pic = ajustepic(a.points, fractionpictemperature, plateauminimaltemperature);
    if (!plage)
        plage = plagearrheniusdefaut(a.points, a.pic);
    if (plage)
        a.arrhenius = ajustearrhenius(a.points, *plage);
    return a;
}

} // namespace orvane
