#include "analysis/ajustement.h"

#include "analysis/linearisations.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <unsupported/Eigen/NonLinearOptimization>

namespace orvane {

double michaelis(double s, double Km, double Vm) {
    return Vm * s / (Km + s);
}

double hill(double s, double Vm, double K05, double nH) {
    if (s <= 0)
        return 0;
    return Vm / (1 + std::pow(K05 / s, nH));
}

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// Michaelis-Menten in (Km, Vm): the value and its gradient at s.
struct ModeleMichaelis {
    static constexpr int n = 2;
    static double valeur(double s, const VectorXd& p, Eigen::Ref<Eigen::RowVectorXd> g) {
        const double Km = p[0], Vm = p[1];
        const double d = Km + s;
        g[0] = -Vm * s / (d * d);
        g[1] = s / d;
        return Vm * s / d;
    }
};

// Hill in (Vm, K0.5, nH), written with r = (K0.5 / S)^nH to stay within range at large S.
struct ModeleHill {
    static constexpr int n = 3;
    static double valeur(double s, const VectorXd& p, Eigen::Ref<Eigen::RowVectorXd> g) {
        const double Vm = p[0], K = p[1], h = p[2];
        const double lnrapport = std::log(K / s);
        const double r = std::exp(h * lnrapport);
        const double d = 1 + r;
        g[0] = 1 / d;
        g[1] = -Vm * h * r / (K * d * d);
        g[2] = -Vm * r * lnrapport / (d * d);
        return Vm / d;
    }
};

// The residuals and their Jacobian for Eigen's Levenberg-Marquardt, over the logarithms of
// the parameters: every parameter stays positive whatever step the solver tries.
template <typename Modele> struct Residus {
    const std::vector<PointVitesse>& points;

    int inputs() const { return Modele::n; }
    int values() const { return int(points.size()); }

    int operator()(const VectorXd& q, VectorXd& f) const {
        const VectorXd p = q.array().exp().matrix();
        Eigen::RowVectorXd g(Modele::n);
        for (size_t i = 0; i < points.size(); ++i)
            f[Eigen::Index(i)] = Modele::valeur(points[i].s, p, g) - points[i].v;
        return f.allFinite() ? 0 : -1;
    }
    int df(const VectorXd& q, MatrixXd& j) const {
        const VectorXd p = q.array().exp().matrix();
        Eigen::RowVectorXd g(Modele::n);
        for (size_t i = 0; i < points.size(); ++i) {
            Modele::valeur(points[i].s, p, g);
            j.row(Eigen::Index(i)) = g.cwiseProduct(p.transpose());
        }
        return j.allFinite() ? 0 : -1;
    }
};

struct Resultat {
    EtatAjustement etat = EtatAjustement::nonconvergence;
    std::vector<Estimation> estimations;
    double ecarttype = 0;
};

// Fits from `depart`; standard errors from the Jacobian at the solution, in the parameters
// themselves: covariance = s^2 (J^T J)^-1, intervals with Student's t at n - p degrees of
// freedom.
template <typename Modele>
Resultat ajuste(const std::vector<PointVitesse>& points, const VectorXd& depart) {
    Resultat r;
    const auto n = Eigen::Index(points.size());
    if (n <= Modele::n) {
        r.etat = EtatAjustement::troppeudepoints;
        return r;
    }
    if (!depart.allFinite() || (depart.array() <= 0).any())
        return r;
    Residus<Modele> residus{points};
    Eigen::LevenbergMarquardt<Residus<Modele>> lm(residus);
    lm.parameters.maxfev = 2000;
    VectorXd q = depart.array().log().matrix();
    const auto statut = lm.minimize(q);
    using namespace Eigen::LevenbergMarquardtSpace;
    if (statut == ImproperInputParameters || statut == TooManyFunctionEvaluation ||
        statut == UserAsked || !q.allFinite())
        return r;

    const VectorXd p = q.array().exp().matrix();
    MatrixXd j(n, Modele::n);
    VectorXd f(n);
    Eigen::RowVectorXd g(Modele::n);
    for (Eigen::Index i = 0; i < n; ++i) {
        f[i] = Modele::valeur(points[size_t(i)].s, p, g) - points[size_t(i)].v;
        j.row(i) = g;
    }
    const MatrixXd jtj = j.transpose() * j;
    const Eigen::FullPivLU<MatrixXd> lu(jtj);
    if (!p.allFinite() || !j.allFinite() || !lu.isInvertible())
        return r;
    const double degres = double(n - Modele::n);
    const double s2 = f.squaredNorm() / degres;
    const MatrixXd covariance = s2 * lu.inverse();
    const double t =
        boost::math::quantile(boost::math::students_t_distribution<double>(degres), 0.975);
    for (int k = 0; k < Modele::n; ++k) {
        const double erreur = std::sqrt(std::max(covariance(k, k), 0.0));
        if (!std::isfinite(erreur))
            return r;
        r.estimations.push_back({p[k], erreur, p[k] - t * erreur, p[k] + t * erreur});
    }
    r.ecarttype = std::sqrt(s2);
    r.etat = EtatAjustement::reussi;
    return r;
}

double substratmax(const std::vector<PointVitesse>& points) {
    double m = 0;
    for (const PointVitesse& p : points)
        m = std::max(m, p.s);
    return m;
}

double vitessemax(const std::vector<PointVitesse>& points) {
    double m = 0;
    for (const PointVitesse& p : points)
        m = std::max(m, p.v);
    return m;
}

// A half-saturation constant far beyond the substrates measured is not determined by them:
// the points lie on the straight start of the curve.
bool determine(double constante, const std::vector<PointVitesse>& points) {
    return constante <= 1000 * substratmax(points);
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

} // namespace

AjustementMichaelis ajustemichaelis(const std::vector<PointVitesse>& points) {
    AjustementMichaelis a;
    a.points = int(points.size());
    // The Hanes-Woolf line starts the search close to the minimum; failing it, the half
    // saturation of the points.
    VectorXd depart(2);
    const EstimationLineaire hw = estimelineaire(Linearisation::haneswoolf, points);
    if (hw.estimationvalide) {
        depart << hw.Km, hw.Vm;
    } else {
        const double vm = 1.2 * vitessemax(points);
        depart << std::max(demisaturation(points, vm), 1e-6), vm;
    }
    const Resultat r = ajuste<ModeleMichaelis>(points, depart);
    a.etat = r.etat;
    if (a.etat != EtatAjustement::reussi)
        return a;
    a.Km = r.estimations[0];
    a.Vm = r.estimations[1];
    a.ecarttype = r.ecarttype;
    if (!determine(a.Km.valeur, points))
        a.etat = EtatAjustement::nonconvergence;
    return a;
}

AjustementHill ajustehill(const std::vector<PointVitesse>& points) {
    AjustementHill a;
    a.points = int(points.size());
    // Start from a maximum a little above the points, their half saturation, and the slope
    // of the Hill plot, ln(v / (Vm - v)) against ln S.
    const double vm = 1.1 * vitessemax(points);
    std::vector<QPointF> hillplot;
    for (const PointVitesse& p : points)
        hillplot.emplace_back(std::log(p.s), std::log(p.v / (vm - p.v)));
    const auto droite = regression(hillplot);
    const double nh = droite ? std::clamp(droite->pente, 0.5, 6.0) : 1.0;
    VectorXd depart(3);
    depart << vm, std::max(demisaturation(points, vm), 1e-6), nh;
    const Resultat r = ajuste<ModeleHill>(points, depart);
    a.etat = r.etat;
    if (a.etat != EtatAjustement::reussi)
        return a;
    a.Vm = r.estimations[0];
    a.K05 = r.estimations[1];
    a.nH = r.estimations[2];
    a.ecarttype = r.ecarttype;
    if (!determine(a.K05.valeur, points))
        a.etat = EtatAjustement::nonconvergence;
    return a;
}

} // namespace orvane
