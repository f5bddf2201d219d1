// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profiltemperature.h"

#include <array>
#include <cmath>

namespace orvane {

namespace {

struct Profil {
    double diviseurmontee;        // rise from 0 to 40 degrees
    std::array<double, 3> palier; // 41, 42 and 43 degrees
    double sommet;                // value of the falling piece's constant
    int decalage;                 // degree where the falling exponential starts
    int dernierdegre;             // last degree with activity
};

constexpr Profil profil(ProfilTemperature p) {
    switch (p) {
    case ProfilTemperature::A:
        return {6, {1.51, 1.59, 1.58}, 1.52, 45, 63};
    case ProfilTemperature::B:
        return {6, {1.53, 1.58, 1.55}, 1.52, 44, 62};
    case ProfilTemperature::C:
        return {5, {1.64, 1.6, 1.56}, 1.53, 43, 61};
    case ProfilTemperature::D:
        break;
    }
    return {6, {1.51, 1.52, 1.52}, 1.52, 44, 62};
}

} // namespace

double facteurtemperature(ProfilTemperature p, int t) {
    const Profil pr = profil(p);
    if (t < 0 || t > pr.dernierdegre)
        return 0;
    if (t <= 40)
        return (std::exp(0.056 * t) - 1) / pr.diviseurmontee;
    if (t <= 43)
        return pr.palier[t - 41];
    return pr.sommet - (std::exp(0.05 * (t - pr.decalage)) - 1);
}

} // namespace orvane
