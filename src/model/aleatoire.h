// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace orvane {

// Uniform single-precision numbers in [0, 1), seeded once; the noise rule and the settings
// dialog draw from the same sequence.
class Aleatoire {
  public:
    explicit Aleatoire(uint32_t graine = 0) : moteur_(graine) {}
    void initialise(uint32_t graine) { moteur_.seed(graine); }
    // 24 random bits scaled by 2^-24: every value is exact in a float and below 1.
    float tire() { return float(moteur_() >> 8) * (1.0f / 16777216.0f); }

  private:
    std::mt19937 moteur_;
};

} // namespace orvane
