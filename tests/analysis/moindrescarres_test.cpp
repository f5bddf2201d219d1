// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/moindrescarres.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orvane {
namespace {

TEST(Determination, OneVerdictForBoundsConditioningAndRelativeErrors) {
    const std::vector<BornesParametre> bornes{{1e-3, 1e3, true}, {-10, 10, false}};
    struct Cas {
        const char* nom;
        std::vector<double> valeurs, erreurs;
        double conditionnement;
        Determination attendue;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Cas> cas{
        {"inside", {5, -3}, {0.5, 100}, 0.1, {}},
        {"error equal to the value", {5, -3}, {5, 100}, 0.1, {}},
        {"below the lower bound", {1e-4, 0}, {1e-5, 1}, 0.1, {Indetermination::surborne, 0, -1}},
        {"on the lower bound", {1e-3, 0}, {1e-5, 1}, 0.1, {Indetermination::surborne, 0, -1}},
        {"on the upper bound", {5, 10}, {0.5, 1}, 0.1, {Indetermination::surborne, 1, +1}},
        {"beyond both: the first", {1e4, 11}, {1, 1}, 0.1, {Indetermination::surborne, 0, +1}},
        {"not a number", {nan, 0}, {1, 1}, 0.1, {Indetermination::surborne, 0, -1}},
        {"singular", {5, -3}, {0.5, 1}, 0, {Indetermination::singuliere}},
        {"nearly singular", {5, -3}, {0.5, 1}, 1e-9, {Indetermination::singuliere}},
        {"conditioning not a number", {5, -3}, {0.5, 1}, nan, {Indetermination::singuliere}},
        {"error above the value", {5, -3}, {5.01, 1}, 0.1, {Indetermination::erreurelevee, 0}},
        {"error not a number", {5, -3}, {nan, 1}, 0.1, {Indetermination::erreurelevee, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Determination d = determination(c.valeurs, c.erreurs, bornes, c.conditionnement);
        EXPECT_EQ(d.raison, c.attendue.raison);
        EXPECT_EQ(d.parametre, c.attendue.parametre);
        EXPECT_EQ(d.sens, c.attendue.sens);
        EXPECT_EQ(d.determine(), c.attendue.raison == Indetermination::aucune);
    }
}

// y = a + b x with parameters of any sign and no Jacobian given: for a model linear in its
// parameters the profile interval is exactly the classical one, estimate ± t × standard error.
TEST(MoindresCarres, ALinearModelGivesTheClassicalIntervals) {
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<double> y{3.1, 1.9, 1.2, -0.1, -0.8, -2.2, -2.9, -4.1};
    ProblemeMoindresCarres pb;
    pb.points = int(x.size());
    pb.bornes = {{-100, 100, false}, {-100, 100, false}};
    pb.residus = [&](std::span<const double> p, std::span<double> r) {
        for (size_t i = 0; i < x.size(); ++i)
            r[i] = p[0] + p[1] * x[i] - y[i];
        return true;
    };
    const ResultatMoindresCarres r = ajustemoindrescarres(pb, std::vector<double>{0, 0});
    ASSERT_EQ(r.etat, EtatAjustement::reussi);
    // The textbook formulas.
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double a = (sy - b * sx) / n;
    double somme = 0;
    for (size_t i = 0; i < x.size(); ++i)
        somme += std::pow(a + b * x[i] - y[i], 2);
    const double s2 = somme / (n - 2);
    const double varb = s2 * n / (n * sxx - sx * sx);
    const double vara = s2 * sxx / (n * sxx - sx * sx);
    EXPECT_NEAR(r.estimations[0].valeur, a, 1e-9);
    EXPECT_NEAR(r.estimations[1].valeur, b, 1e-9);
    EXPECT_NEAR(r.estimations[0].erreurtype, std::sqrt(vara), 1e-6);
    EXPECT_NEAR(r.estimations[1].erreurtype, std::sqrt(varb), 1e-6);
    EXPECT_NEAR(r.sommecarres, somme, 1e-9);
    EXPECT_EQ(r.degres, 6);
    const double t = boost::math::quantile(boost::math::students_t_distribution<double>(6), 0.975);
    for (const Estimation& e : r.estimations) {
        EXPECT_FALSE(e.basouvert || e.hautouvert);
        EXPECT_NEAR(e.haut - e.valeur, t * e.erreurtype, 1e-6 * e.erreurtype);
        EXPECT_NEAR(e.valeur - e.bas, t * e.erreurtype, 1e-6 * e.erreurtype);
    }
}

// A decay y = A exp(-k x) seen over its first moments only: the points bound the rate from
// below but not from above, and the interval says so rather than inventing an end.
TEST(MoindresCarres, AProfileThatDoesNotCloseLeavesItsSideOpen) {
    const std::vector<double> x{0, 0.1, 0.2, 0.3};
    const std::vector<double> y{10.0, 5.4, 5.0, 5.1};
    ProblemeMoindresCarres pb;
    pb.points = int(x.size());
    // A the amplitude, k the rate, c the baseline.
    pb.bornes = {{1e-3, 1e3}, {1e-2, 1e3}, {-100, 100, false}};
    pb.residus = [&](std::span<const double> p, std::span<double> r) {
        for (size_t i = 0; i < x.size(); ++i)
            r[i] = p[0] * std::exp(-p[1] * x[i]) + p[2] - y[i];
        return true;
    };
    const ResultatMoindresCarres r = ajustemoindrescarres(pb, std::vector<double>{5, 10, 5});
    ASSERT_EQ(r.etat, EtatAjustement::reussi) << int(r.determination.raison);
    const Estimation& k = r.estimations[1];
    EXPECT_FALSE(k.basouvert);
    EXPECT_TRUE(k.hautouvert);
    EXPECT_LT(k.bas, k.valeur);
    EXPECT_NEAR(k.haut, 1e3, 1e-9);
    // The other parameters' profiles close on both sides.
    for (size_t p : {0u, 2u})
        EXPECT_FALSE(r.estimations[p].basouvert || r.estimations[p].hautouvert) << p;
}

TEST(MoindresCarres, TooFewPointsAndModelsThatCannotBeEvaluated) {
    ProblemeMoindresCarres pb;
    pb.points = 2;
    pb.bornes = {{1e-3, 1e3}, {1e-3, 1e3}};
    pb.residus = [](std::span<const double>, std::span<double> r) {
        r[0] = r[1] = 1;
        return true;
    };
    EXPECT_EQ(ajustemoindrescarres(pb, std::vector<double>{1, 1}).etat,
              EtatAjustement::troppeudepoints);
    pb.points = 3;
    pb.residus = [](std::span<const double>, std::span<double>) { return false; };
    EXPECT_EQ(ajustemoindrescarres(pb, std::vector<double>{1, 1}).etat,
              EtatAjustement::nonconvergence);
    pb.residus = [](std::span<const double>, std::span<double> r) {
        r[0] = r[1] = r[2] = std::numeric_limits<double>::quiet_NaN();
        return true;
    };
    EXPECT_EQ(ajustemoindrescarres(pb, std::vector<double>{1, 1}).etat,
              EtatAjustement::nonconvergence);
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// The mean of two points, y = a + e: its studentized error is |e1 + e2| / |e1 - e2|, which for
// errors uniform on an interval exceeds q with probability 1 / (1 + q), so that a 95 % interval
// needs q = 19, where Student's t at one degree of freedom gives 12.71.
TEST(MoindresCarres, UniformErrorsWidenTheIntervalsOfFewDegreesOfFreedom) {
    ProblemeMoindresCarres pb;
    pb.points = 2;
    pb.bornes = {{-100, 100, false}};
    const std::vector<double> y{0, 1};
    pb.residus = [&](std::span<const double> p, std::span<double> f) {
        for (size_t i = 0; i < y.size(); ++i)
            f[i] = p[0] - y[i];
        return true;
    };
    const double t = boost::math::quantile(boost::math::students_t_distribution<double>(1), 0.975);
    for (const bool uniformes : {false, true}) {
        SCOPED_TRACE(uniformes);
        pb.erreursuniformes = uniformes;
        const ResultatMoindresCarres r = ajustemoindrescarres(pb, std::vector<double>{0.2});
        ASSERT_EQ(r.etat, EtatAjustement::reussi);
        const Estimation& e = r.estimations[0];
        EXPECT_NEAR(e.valeur, 0.5, 1e-9);
        EXPECT_NEAR(e.erreurtype, 0.5, 1e-9);
        // The binomial error of the quantile's draws, times its slope, is 0.44.
        EXPECT_NEAR(e.quantile, uniformes ? 19 : t, uniformes ? 1.5 : 1e-9);
        // A linear model: the profile interval is the symmetric one.
        EXPECT_NEAR(e.haut - e.valeur, e.quantile * 0.5, 1e-6);
        EXPECT_NEAR(e.valeur - e.bas, e.quantile * 0.5, 1e-6);
    }
}

} // namespace
} // namespace orvane
