// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/moindrescarres.h"

#include "analysis/quantilesintervalles.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <limits>
#include <optional>
#include <unsupported/Eigen/NonLinearOptimization>

namespace orvane {

Estimation estimation(double valeur, double erreur, double t) {
    return {valeur, erreur, valeur - t * erreur, valeur + t * erreur};
}

namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// The residuals of a trial step where the model cannot be evaluated: large enough for the search
// to refuse the step, finite so that its arithmetic holds.
constexpr double residuinterdit = 1e100;
// A search that runs this far beyond a bound (a factor of ten for a positive parameter, a tenth of
// the range otherwise) is heading away from every value the points could determine.
constexpr double fuitelog = 2.302585092994046;
constexpr double fuitelineaire = 0.1;
constexpr double niveau = 0.95;

// The search runs over q: the logarithm of a positive parameter, the parameter itself otherwise.
double versparametre(double q, const BornesParametre& b) {
    return b.positif ? std::exp(q) : q;
}
double verscoordonnee(double p, const BornesParametre& b) {
    if (!b.positif)
        return p;
    return p > 0 ? std::log(p) : -std::numeric_limits<double>::infinity();
}

class Modele {
  public:
    explicit Modele(const ProblemeMoindresCarres& pb)
        : pb_(pb), m_(pb.points), n_(Index(pb.bornes.size())) {}

    Index points() const { return m_; }
    Index parametres() const { return n_; }
    const BornesParametre& bornes(Index k) const { return pb_.bornes[size_t(k)]; }

    VectorXd versp(const VectorXd& q) const {
        VectorXd p(n_);
        for (Index k = 0; k < n_; ++k)
            p[k] = versparametre(q[k], bornes(k));
        return p;
    }

    bool residus(const VectorXd& q, VectorXd& f) const {
        const VectorXd p = versp(q);
        f.resize(m_);
        if (!p.allFinite() || !pb_.residus({p.data(), size_t(n_)}, {f.data(), size_t(m_)}))
            return false;
        return f.allFinite();
    }

    // d residus / d q.
    bool jacobien(const VectorXd& q, MatrixXd& j) const {
        const VectorXd p = versp(q);
        j.resize(m_, n_);
        if (!p.allFinite())
            return false;
        if (pb_.jacobien) {
            if (!pb_.jacobien({p.data(), size_t(n_)}, {j.data(), size_t(m_ * n_)}))
                return false;
        } else if (!differences(q, j)) {
            return false;
        }
        for (Index k = 0; k < n_; ++k)
            if (bornes(k).positif)
                j.col(k) *= p[k];
        return j.allFinite();
    }

  private:
    // Central differences over p, for a model that gives no Jacobian.
    bool differences(const VectorXd& q, MatrixXd& j) const {
        VectorXd haut, bas;
        for (Index k = 0; k < n_; ++k) {
            const double h = 1e-6 * std::max(1.0, std::abs(q[k]));
            VectorXd qh = q, qb = q;
            qh[k] += h;
            qb[k] -= h;
            if (!residus(qh, haut) || !residus(qb, bas))
                return false;
            const double dp = versparametre(qh[k], bornes(k)) - versparametre(qb[k], bornes(k));
            j.col(k) = (haut - bas) / dp;
        }
        return true;
    }

    const ProblemeMoindresCarres& pb_;
    Index m_;
    Index n_;
};

// The first parameter beyond its bounds by `marge` times the leeway, if any.
Determination horsbornes(const Modele& modele, const VectorXd& q, double marge) {
    for (Index k = 0; k < modele.parametres(); ++k) {
        const BornesParametre& b = modele.bornes(k);
        const double bas = verscoordonnee(b.min, b);
        const double haut = verscoordonnee(b.max, b);
        const double m = marge * (b.positif ? fuitelog : fuitelineaire * (haut - bas));
        if (q[k] < bas - m)
            return {Indetermination::surborne, int(k), -1};
        if (q[k] > haut + m)
            return {Indetermination::surborne, int(k), +1};
    }
    return {};
}

// Eigen's functor over the free parameters, the others held where `q` has them.
struct Recherche {
    const Modele& modele;
    VectorXd q;
    std::vector<Index> libres;

    int inputs() const { return int(libres.size()); }
    int values() const { return int(modele.points()); }

    VectorXd complete(const VectorXd& x) const {
        VectorXd c = q;
        for (size_t i = 0; i < libres.size(); ++i)
            c[libres[i]] = x[Index(i)];
        return c;
    }
    int operator()(const VectorXd& x, VectorXd& f) const {
        if (!modele.residus(complete(x), f)) {
            f.resize(modele.points());
            f.setConstant(residuinterdit);
        }
        return 0;
    }
    int df(const VectorXd& x, MatrixXd& j) const {
        MatrixXd complet;
        if (!modele.jacobien(complete(x), complet))
            return -1;
        for (size_t i = 0; i < libres.size(); ++i)
            j.col(Index(i)) = complet.col(libres[i]);
        return 0;
    }
};

struct Minimum {
    VectorXd q;
    double somme = 0;
};

struct Recherchefinie {
    std::optional<Minimum> minimum;
    Determination fuite; // the parameter the search ran away with, beyond its bound
};

// One search by Levenberg-Marquardt over the free parameters, from `q`; none when it fails or
// runs away beyond the bounds, which the points then pull a parameter out of.
Recherchefinie recherche(const Modele& modele, const VectorXd& q,
                         const std::vector<Index>& libres) {
    VectorXd f;
    if (!modele.residus(q, f))
        return {};
    if (libres.empty())
        return {Minimum{q, f.squaredNorm()}, {}};
    Recherche r{modele, q, libres};
    VectorXd x(Index(libres.size()));
    for (size_t i = 0; i < libres.size(); ++i)
        x[Index(i)] = q[libres[i]];
    Eigen::LevenbergMarquardt<Recherche> lm(r);
    lm.parameters.maxfev = 1000;
    lm.parameters.ftol = 1e-10;
    lm.parameters.xtol = 1e-10;
    using namespace Eigen::LevenbergMarquardtSpace;
    Status statut = lm.minimizeInit(x);
    if (statut == ImproperInputParameters)
        return {};
    do {
        statut = lm.minimizeOneStep(x);
        if (!x.allFinite())
            return {};
        if (const Determination d = horsbornes(modele, r.complete(x), 1); !d.determine())
            return {std::nullopt, d};
    } while (statut == Running);
    if (statut == ImproperInputParameters || statut == TooManyFunctionEvaluation ||
        statut == UserAsked)
        return {};
    const VectorXd fin = r.complete(x);
    if (!modele.residus(fin, f))
        return {};
    return {Minimum{fin, f.squaredNorm()}, {}};
}

// The least sum of squares over the free parameters within their bounds, for a profile: a
// parameter that the search pulls out is held on the bound it crossed, and the others searched
// again.
std::optional<Minimum> minimiseborne(const Modele& modele, VectorXd q, std::vector<Index> libres) {
    for (;;) {
        const Recherchefinie r = recherche(modele, q, libres);
        if (r.fuite.determine())
            return r.minimum;
        const Index k = r.fuite.parametre;
        const BornesParametre& b = modele.bornes(k);
        const auto libre = std::find(libres.begin(), libres.end(), k);
        if (libre == libres.end())
            return std::nullopt;
        q[k] = verscoordonnee(r.fuite.sens < 0 ? b.min : b.max, b);
        libres.erase(libre);
    }
}

// The profile of parameter j: the root of the least sum of squares with q_j held, over the
// others, above the minimum, in units of the residual standard deviation.
class Profil {
  public:
    Profil(const Modele& modele, const Minimum& minimum, Index j, double s)
        : modele_(modele), minimum_(minimum), j_(j), s_(s), depart_(minimum.q) {
        for (Index k = 0; k < modele.parametres(); ++k)
            if (k != j)
                autres_.push_back(k);
    }

    void recommence() { depart_ = minimum_.q; }

    std::optional<double> racine(double x) {
        VectorXd q = depart_;
        q[j_] = x;
        const auto m = minimiseborne(modele_, q, autres_);
        if (!m)
            return std::nullopt;
        depart_ = m->q;
        return std::sqrt(std::max(m->somme - minimum_.somme, 0.0)) / s_;
    }

  private:
    const Modele& modele_;
    const Minimum& minimum_;
    Index j_;
    double s_;
    VectorXd depart_;
    std::vector<Index> autres_;
};

struct Limite {
    double q = 0;
    bool ouverte = false;
};

struct EchecProfil {};

// Walks from the minimum to one side (sens = -1 or +1), doubling the step from the Wald
// half-width, until the profile passes t; then the crossing to a tight tolerance. Open where
// it reaches the search bound first, or where the fit with q_j held fails.
Limite limite(Profil& profil, double q0, double demilargeur, double borne, int sens, double t) {
    profil.recommence();
    double pas = 1.25 * demilargeur;
    if (!(pas > 0) || !std::isfinite(pas))
        pas = 1e-3 * std::max(1.0, std::abs(q0));
    double a = q0;
    double ra = 0;
    for (int essai = 0; essai < 60; ++essai, pas *= 2) {
        double b = q0 + sens * pas;
        const bool auborne = sens * (b - borne) >= 0;
        if (auborne)
            b = borne;
        const auto rb = profil.racine(b);
        if (!rb)
            return {a, true};
        if (*rb >= t) {
            try {
                const auto ecart = [&](double x) {
                    const auto r = profil.racine(x);
                    if (!r)
                        throw EchecProfil{};
                    return *r - t;
                };
                boost::uintmax_t iterations = 100;
                const auto tolerance = [](double u, double v) {
                    return std::abs(u - v) <= 1e-10 * std::max(1.0, std::abs(u));
                };
                const bool croissant = a < b;
                const auto [u, v] = boost::math::tools::toms748_solve(
                    ecart, croissant ? a : b, croissant ? b : a, croissant ? ra - t : *rb - t,
                    croissant ? *rb - t : ra - t, tolerance, iterations);
                return {(u + v) / 2, false};
            } catch (const EchecProfil&) {
                return {a, true};
            } catch (const std::exception&) { // Boost's own refusals, which the bracket rules out
                return {a, true};
            }
        }
        if (auborne)
            return {b, true};
        a = b;
        ra = *rb;
    }
    return {a, true};
}

} // namespace

double ResultatMoindresCarres::ecarttype() const {
    return degres > 0 ? std::sqrt(sommecarres / degres) : 0;
}

Determination determination(std::span<const double> valeurs, std::span<const double> erreurstypes,
                            std::span<const BornesParametre> bornes, double conditionnement) {
    for (size_t k = 0; k < valeurs.size(); ++k) {
        if (!(valeurs[k] > bornes[k].min))
            return {Indetermination::surborne, int(k), -1};
        if (!(valeurs[k] < bornes[k].max))
            return {Indetermination::surborne, int(k), +1};
    }
    if (!(conditionnement >= conditionnementminimal))
        return {Indetermination::singuliere, -1};
    for (size_t k = 0; k < valeurs.size(); ++k)
        if (bornes[k].positif && !(erreurstypes[k] <= limiteerreurrelative * valeurs[k]))
            return {Indetermination::erreurelevee, int(k)};
    return {};
}

ResultatMoindresCarres ajustemoindrescarres(const ProblemeMoindresCarres& probleme,
                                            std::span<const double> depart, bool profils) {
    ResultatMoindresCarres r;
    const Modele modele(probleme);
    const Index n = modele.parametres();
    const Index m = modele.points();
    r.degres = int(m - n);
    if (n == 0 || m <= n) {
        r.etat = EtatAjustement::troppeudepoints;
        return r;
    }
    VectorXd q0(n);
    for (Index k = 0; k < n; ++k)
        q0[k] = verscoordonnee(depart[size_t(k)], modele.bornes(k));
    std::vector<Index> tous(static_cast<size_t>(n));
    for (Index k = 0; k < n; ++k)
        tous[size_t(k)] = k;
    if (!q0.allFinite())
        return r;
    const Recherchefinie fin = recherche(modele, q0, tous);
    if (!fin.fuite.determine()) {
        r.etat = EtatAjustement::nondetermine;
        r.determination = fin.fuite;
    }
    if (!fin.minimum)
        return r;
    const Minimum& minimum = *fin.minimum;
    r.sommecarres = minimum.somme;

    // Standard errors from the Jacobian at the minimum, its columns scaled to one so that the
    // conditioning does not depend on the parameters' units.
    MatrixXd j;
    if (!modele.jacobien(minimum.q, j))
        return r;
    const VectorXd normes = j.colwise().norm();
    double conditionnement = 0;
    VectorXd erreursq = VectorXd::Zero(n);
    const double s = r.ecarttype();
    MatrixXd covariancesq = MatrixXd::Zero(n, n);
    MatrixXd jn;
    if ((normes.array() > 0).all() && normes.allFinite()) {
        jn = j * normes.cwiseInverse().asDiagonal();
        const Eigen::JacobiSVD<MatrixXd> svd(jn, Eigen::ComputeThinV);
        const VectorXd sv = svd.singularValues();
        conditionnement = sv[n - 1] / sv[0];
        if (conditionnement >= conditionnementminimal) {
            const MatrixXd v = svd.matrixV();
            const MatrixXd inverse =
                v * sv.array().square().inverse().matrix().asDiagonal() * v.transpose();
            for (Index k = 0; k < n; ++k)
                erreursq[k] = s * std::sqrt(inverse(k, k)) / normes[k];
            covariancesq = s * s * normes.cwiseInverse().asDiagonal() * inverse *
                           normes.cwiseInverse().asDiagonal();
        }
    }
    const VectorXd p = modele.versp(minimum.q);
    std::vector<double> erreurs(static_cast<size_t>(n));
    for (Index k = 0; k < n; ++k)
        erreurs[size_t(k)] = modele.bornes(k).positif ? p[k] * erreursq[k] : erreursq[k];
    r.determination =
        determination({p.data(), size_t(n)}, erreurs, probleme.bornes, conditionnement);
    if (!r.determination.determine()) {
        r.etat = EtatAjustement::nondetermine;
        return r;
    }

    // From the search's coordinates to the parameters': a positive one is searched over its
    // logarithm.
    for (Index k = 0; k < n; ++k)
        for (Index l = 0; l < n; ++l)
            r.covariances.push_back(covariancesq(k, l) * (modele.bornes(k).positif ? p[k] : 1.0) *
                                    (modele.bornes(l).positif ? p[l] : 1.0));
    const std::vector<double> quantiles =
        quantilesintervalles(jn, niveau, probleme.erreursuniformes);
    for (Index k = 0; k < n; ++k) {
        const double t = quantiles[size_t(k)];
        Estimation e{p[k], erreurs[size_t(k)], p[k], p[k]};
        e.quantile = t;
        const BornesParametre& b = modele.bornes(k);
        if (!profils) {
            const double demilargeur = t * erreursq[k];
            e.bas = versparametre(minimum.q[k] - demilargeur, b);
            e.haut = versparametre(minimum.q[k] + demilargeur, b);
        } else if (s > 0) { // an exact fit leaves no residual to profile: the interval is the point
            Profil profil(modele, minimum, k, s);
            const double demilargeur = t * erreursq[k];
            const Limite bas =
                limite(profil, minimum.q[k], demilargeur, verscoordonnee(b.min, b), -1, t);
            const Limite haut =
                limite(profil, minimum.q[k], demilargeur, verscoordonnee(b.max, b), +1, t);
            e.bas = versparametre(bas.q, b);
            e.haut = versparametre(haut.q, b);
            e.basouvert = bas.ouverte;
            e.hautouvert = haut.ouverte;
        }
        r.estimations.push_back(e);
    }
    r.etat = EtatAjustement::reussi;
    return r;
}

} // namespace orvane
