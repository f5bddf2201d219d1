// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programme.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvane::fuzz {

// Reads a fuzzer's bytes as a series of choices; once they run out every choice is its minimum.
class Choix {
  public:
    Choix(const uint8_t* donnees, size_t taille) : d_(donnees), fin_(donnees + taille) {}

    bool reste() const { return d_ < fin_; }
    int entre(int min, int max);
    bool oui() { return entre(0, 1) == 1; }

  private:
    unsigned octet() { return d_ < fin_ ? *d_++ : 0; }

    const uint8_t* d_;
    const uint8_t* fin_;
};

// What a session leaves: the whole program state and the three lists' texts.
struct EtatAtteint {
    Programme programme;
    std::array<QString, 3> listes;
};

// Plays the bytes as a user would drive the program, through the run engine the windows drive:
// the settings dialog's "OK" and check boxes, list choices, slider moves, mode changes, timed
// runs stopped anywhere, instantaneous runs, sweeps, clears and bound changes. Only states the
// program can reach come out.
std::unique_ptr<EtatAtteint> joue(const uint8_t* donnees, size_t taille);

} // namespace orvane::fuzz
