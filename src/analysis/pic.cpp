// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/pic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {

namespace {

// The Gaussian limb beyond a top edge, and its derivatives with respect to the edge and the
// width, per unit of height.
struct Flanc {
    double g = 1;
    double dbord = 0;
    double dlargeur = 0;
};
Flanc flanc(double x, double bord, double largeur) {
    const double u = (x - bord) / largeur;
    const double g = std::exp(-u * u / 2);
    return {g, g * u / largeur, g * u * u / largeur};
}

// The parameters in the order the search holds them: h, a, b, sg, sd; the single peak has no b.
enum Parametre { hauteur, debut, fin, gauche, droite };

struct Modele {
    bool plateau;
    size_t n() const { return plateau ? 5 : 4; }
    // Index of a parameter in the search's vector.
    size_t indice(Parametre p) const {
        if (plateau || p < fin)
            return size_t(p);
        return size_t(p) - 1;
    }
    // The two ends of the top may trade places during the search: the earlier is its start.
    bool inverse(std::span<const double> q) const {
        return plateau && q[indice(fin)] < q[indice(debut)];
    }
    Pic pic(std::span<const double> q) const {
        const double a = q[indice(debut)];
        const double b = plateau ? q[indice(fin)] : a;
        return {q[indice(hauteur)], std::min(a, b), std::max(a, b), q[indice(gauche)],
                q[indice(droite)]};
    }
    // The value at x and its gradient.
    double valeur(double x, std::span<const double> q, std::span<double> g) const {
        const Pic p = pic(q);
        std::fill(g.begin(), g.end(), 0.0);
        if (x >= p.debut && x <= p.fin) {
            g[indice(hauteur)] = 1;
            return p.hauteur;
        }
        const bool avant = x < p.debut;
        const Flanc f =
            avant ? flanc(x, p.debut, p.largeurgauche) : flanc(x, p.fin, p.largeurdroite);
        g[indice(hauteur)] = f.g;
        const bool premierbord = avant != inverse(q) || !plateau;
        g[indice(premierbord ? debut : fin)] = p.hauteur * f.dbord;
        g[indice(avant ? gauche : droite)] = p.hauteur * f.dlargeur;
        return p.hauteur * f.g;
    }
};

// The run of points around the largest velocity that stay at or above `fraction` of it, both
// judged on the velocities averaged over enough neighbours (`lissage`) to quiet their noise: a
// single noisy point below the threshold would otherwise end the run a step or two from the
// top, leaving too few points to set the peak's widths. Noiseless points are not averaged, so
// that a steep limb is not spread into the run.
struct Fenetre {
    int premier = 0;
    int dernier = -1;
    double vmax = 0; // the largest velocity itself, the heights' unit
};
std::vector<double> lisse(const std::vector<PointBalayage>& tries, int lissage) {
    const int n = int(tries.size());
    std::vector<double> m(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const int debut = std::max(0, i - lissage), fin = std::min(n - 1, i + lissage);
        for (int j = debut; j <= fin; ++j)
            m[size_t(i)] += tries[size_t(j)].v;
        m[size_t(i)] /= fin - debut + 1;
    }
    return m;
}
// The neighbours on each side whose mean brings the velocities' noise, as their second
// differences show it (a smooth profile's bend adds little to them), within
// `bruitfenetre` of the largest velocity; at most a tenth of the points.
int lissage(const std::vector<PointBalayage>& tries, double vmax) {
    const size_t n = tries.size();
    if (n < 3 || !(vmax > 0))
        return 0;
    double somme = 0;
    for (size_t i = 1; i + 1 < n; ++i) {
        const double d = tries[i + 1].v - 2 * tries[i].v + tries[i - 1].v;
        somme += d * d;
    }
    // A second difference of independent errors has six times their variance.
    const double rapport = std::sqrt(somme / (6 * double(n - 2))) / (bruitfenetre * vmax);
    const int voisins = int(std::ceil((rapport * rapport - 1) / 2));
    return std::clamp(voisins, 0, int(n) / 10);
}
Fenetre fenetre(const std::vector<PointBalayage>& tries, double fraction) {
    Fenetre f;
    if (tries.empty())
        return f;
    f.vmax = std::max_element(tries.begin(), tries.end(), [](const auto& a, const auto& b) {
                 return a.v < b.v;
             })->v;
    const std::vector<double> m = lisse(tries, lissage(tries, f.vmax));
    const int i = int(std::max_element(m.begin(), m.end()) - m.begin());
    const double seuil = fraction * m[size_t(i)];
    f.premier = f.dernier = i;
    while (f.premier > 0 && m[size_t(f.premier - 1)] >= seuil)
        --f.premier;
    while (f.dernier + 1 < int(tries.size()) && m[size_t(f.dernier + 1)] >= seuil)
        ++f.dernier;
    return f;
}

// How far below the largest velocity a point may lie and still count as part of a level top,
// where the search for one starts.
constexpr double fractionsommet = 0.03;

// The width of one limb from the points: where it falls to `fraction` of the top, as a Gaussian
// would.
double largeurdepart(double sommet, double bord, double fraction, double pas) {
    const double demi = std::abs(sommet - bord) / std::sqrt(-2 * std::log(fraction));
    return std::max(demi, pas);
}

ResultatMoindresCarres ajuste(const Modele& modele, const std::vector<PointBalayage>& points,
                              double vmax, std::vector<BornesParametre> bornes,
                              std::vector<double> depart) {
    ProblemeMoindresCarres pb;
    pb.points = int(points.size());
    pb.bornes = std::move(bornes);
    pb.residus = [&](std::span<const double> q, std::span<double> f) {
        std::array<double, 5> g{};
        for (size_t i = 0; i < points.size(); ++i)
            f[i] = modele.valeur(points[i].x, q, {g.data(), modele.n()}) - points[i].v / vmax;
        return true;
    };
    pb.jacobien = [&](std::span<const double> q, std::span<double> j) {
        std::array<double, 5> g{};
        for (size_t i = 0; i < points.size(); ++i) {
            modele.valeur(points[i].x, q, {g.data(), modele.n()});
            for (size_t k = 0; k < modele.n(); ++k)
                j[i + k * points.size()] = g[k];
        }
        return true;
    };
    return ajustemoindrescarres(pb, depart);
}

} // namespace

double Pic::en(double x) const {
    if (x < debut)
        return hauteur * flanc(x, debut, largeurgauche).g;
    if (x > fin)
        return hauteur * flanc(x, fin, largeurdroite).g;
    return hauteur;
}

double Pic::croisementgauche(double fraction) const {
    return debut - largeurgauche * std::sqrt(-2 * std::log(fraction));
}

double Pic::croisementdroite(double fraction) const {
    return fin + largeurdroite * std::sqrt(-2 * std::log(fraction));
}

AjustementPic ajustepic(const std::vector<PointBalayage>& tries, double fraction,
                        double plateauminimal) {
    AjustementPic r;
    const Fenetre f = fenetre(tries, fraction);
    r.premier = f.premier;
    r.dernier = f.dernier;
    if (!(f.vmax > 0)) {
        r.etat = tries.empty() ? EtatAjustement::troppeudepoints : EtatAjustement::vitessesnulles;
        return r;
    }
    const std::vector<PointBalayage> points(tries.begin() + f.premier,
                                            tries.begin() + f.dernier + 1);
    if (int(points.size()) < pointsminimumpic)
        return r;
    const double xmin = points.front().x, xmax = points.back().x;
    const double etendue = xmax - xmin;
    if (!(etendue > 0))
        return r;
    const double pas = etendue / double(points.size() - 1);
    double sommet = xmin;
    for (const PointBalayage& p : points)
        if (p.v == f.vmax)
            sommet = p.x;
    // Heights relative to the largest velocity; a top anywhere within the run; widths from a
    // hundredth of a step (a cliff) to a hundred times the run (a limb that hardly falls).
    const BornesParametre bornehauteur{1e-3, 1e3, true};
    const BornesParametre bornex{xmin, xmax, false};
    const BornesParametre bornelargeur{1e-2 * pas, 1e2 * etendue, true};
    const double sg = largeurdepart(sommet, xmin, fraction, pas);
    const double sd = largeurdepart(sommet, xmax, fraction, pas);
    const double interieur = std::clamp(sommet, xmin + pas / 2, xmax - pas / 2);

    const Modele simple{false};
    ResultatMoindresCarres res =
        ajuste(simple, points, f.vmax, {bornehauteur, bornex, bornelargeur, bornelargeur},
               {1, interieur, sg, sd});
    bool plateau = false;
    if (plateauminimal > 0) {
        // The search starts from the stretch of points within a few hundredths of the top.
        double a = sommet, b = sommet;
        for (const PointBalayage& p : points)
            if (p.v >= (1 - fractionsommet) * f.vmax) {
                a = std::min(a, p.x);
                b = std::max(b, p.x);
            }
        a = std::clamp(a, xmin + pas / 4, xmax - pas / 2);
        b = std::clamp(std::max(b, a + pas / 2), a + pas / 8, xmax - pas / 4);
        ResultatMoindresCarres large =
            ajuste(Modele{true}, points, f.vmax,
                   {bornehauteur, bornex, bornex, bornelargeur, bornelargeur}, {1, a, b, sg, sd});
        // A level top only where the points set it apart: its ends' intervals do not meet.
        if (large.etat == EtatAjustement::reussi) {
            auto& e = large.estimations;
            if (e[2].valeur < e[1].valeur)
                std::swap(e[1], e[2]);
            if (e[2].valeur - e[1].valeur >= plateauminimal && e[2].bas > e[1].haut) {
                res = large;
                plateau = true;
            }
        }
    }
    r.etat = res.etat;
    r.determination = res.determination;
    if (r.etat != EtatAjustement::reussi)
        return r;
    const Modele modele{plateau};
    std::vector<double> q;
    for (const Estimation& e : res.estimations)
        q.push_back(e.valeur);
    r.pic = modele.pic(q);
    r.pic.hauteur *= f.vmax;
    const auto& e = res.estimations;
    r.hauteur = e[modele.indice(hauteur)];
    for (double* v : {&r.hauteur.valeur, &r.hauteur.erreurtype, &r.hauteur.bas, &r.hauteur.haut})
        *v *= f.vmax;
    r.debut = e[modele.indice(debut)];
    if (plateau)
        r.fin = e[modele.indice(fin)];
    r.largeurgauche = e[modele.indice(gauche)];
    r.largeurdroite = e[modele.indice(droite)];
    r.ecarttype = res.ecarttype() * f.vmax;
    const double seuil = 1 - ecartsommetplat * r.ecarttype / r.pic.hauteur;
    if (!plateau && seuil > 0 && seuil < 1) {
        const AjustementPic::SommetPlat plat{r.pic.croisementgauche(seuil),
                                             r.pic.croisementdroite(seuil)};
        if (plat.fin - plat.debut >= pasplat * pas)
            r.plat = plat;
    }
    return r;
}

} // namespace orvane
