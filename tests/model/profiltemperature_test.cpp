// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profiltemperature.h"
#include "model/valeursprofils.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The rising part is (e^(0.056 t) − 1) / diviseur. At t = 40 with divisor 6, this is (e^2.24 − 1)
// / 6 ≈ 8.39 / 6 ≈ 1.40.
double montee(int t, double diviseur) {
    return (std::exp(0.056 * t) - 1) / diviseur;
}
// The falling part equals sommet at t = decalage, then drops by e^(0.05 (t − decalage)) − 1.
double descente(double sommet, int t, int decalage) {
    return sommet - (std::exp(0.05 * (t - decalage)) - 1);
}

// Each profile rises up to 40 degrees, holds listed values for a few degrees, then falls until a
// degree where it reads 0. Temperatures below 0 also read 0.
TEST(ProfilTemperature, EachPieceOfEachProfile) {
    using P = ProfilTemperature;
    struct Cas {
        P profil;
        int t;
        double attendu;
    };
    const Cas cas[] = {
        {P::A, 0, 0},
        {P::A, 37, montee(37, 6)},
        {P::A, 40, montee(40, 6)},
        {P::A, 41, 1.51},
        {P::A, 42, 1.59},
        {P::A, 43, 1.58},
        {P::A, 44, descente(1.52, 44, 45)},
        {P::A, 63, descente(1.52, 63, 45)},
        {P::A, 64, 0},
        {P::B, 40, montee(40, 6)},
        {P::B, 41, 1.53},
        {P::B, 42, 1.58},
        {P::B, 43, 1.55},
        {P::B, 44, 1.52},
        {P::B, 62, descente(1.52, 62, 44)},
        {P::B, 63, 0},
        {P::C, 40, montee(40, 5)},
        {P::C, 41, 1.64},
        {P::C, 42, 1.6},
        {P::C, 43, 1.56},
        {P::C, 44, descente(1.53, 44, 43)},
        {P::C, 61, descente(1.53, 61, 43)},
        {P::C, 62, 0},
        {P::D, 41, 1.51},
        {P::D, 42, 1.52},
        {P::D, 43, 1.52},
        {P::D, 44, 1.52},
        {P::D, 62, descente(1.52, 62, 44)},
        {P::D, 63, 0},
        {P::D, 90, 0},
        {P::A, -1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "profile " << int(c.profil) << " at " << c.t);
        EXPECT_DOUBLE_EQ(facteurtemperature(c.profil, c.t), c.attendu);
    }
}

// For A at 63: 1.52 − (e^0.9 − 1) ≈ 1.52 − 1.46 = 0.06. C at 61 has the same exponent, 0.05 × 18,
// so 1.53 − 1.46 ≈ 0.07. Both are above 0.05.
TEST(ProfilTemperature, LastActiveDegreeStillWorks) {
    EXPECT_GT(facteurtemperature(ProfilTemperature::A, 63), 0.05);
    EXPECT_GT(facteurtemperature(ProfilTemperature::C, 61), 0.05);
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// Every whole degree of every profile, against values computed once from the formulas as
// written by valeursprofils.py (beside this file), not by the program's code.
TEST(ProfilTemperature, EveryDegreeOfEveryProfile) {
    using P = ProfilTemperature;
    // The rows of valeursprofils are degrees 0 to 90, and its columns follow this A, B, C, D
    // order.
    const P profils[] = {P::A, P::B, P::C, P::D};
    for (int t = 0; t <= 90; ++t)
        for (int p = 0; p < 4; ++p)
            EXPECT_NEAR(facteurtemperature(profils[p], t), test::valeursprofils[t][p], 1e-12)
                << "profile "
                << "ABCD"[p] << " at " << t << " degrees";
}

} // namespace
} // namespace orvane
