// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/modes.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace orvane {

inline constexpr int nbexperiences = 10;
inline constexpr int nbechantillons = 601;

template <typename T>
using TableauEchantillons = std::array<std::array<T, nbexperiences>, nbechantillons>;

// The experiment store (Mesures): ten slots of 601 samples, indexed [sample][slot], plus the
// representation mode and the plot bounds. Only samples 0 to dernierpoint[k] of slots 0 to
// numexp are meaningful; nothing beyond is ever zeroed.
struct Mesures {
    TableauEchantillons<float> tabvaleur{};        // substrate (g/l) or initial velocity
    TableauEchantillons<int16_t> tabtemperature{}; // temperature, degrees C
    TableauEchantillons<float> tabph{};            // pH, one decimal
    TableauEchantillons<int16_t> tabsubstrat{};    // initial substrate, g/l
    TableauEchantillons<int16_t> tabenzyme{};      // enzyme amount
    TableauEchantillons<int16_t> tabautremol{};    // other-molecule amount

    std::array<int16_t, nbexperiences> dernierpoint{}; // index of each slot's last sample
    std::array<QString, nbexperiences> nomenzyme;      // label: the enzyme's name
    std::array<QString, nbexperiences> nomsubstrat;    // label: the substrate's name
    std::array<QString, nbexperiences> nomautremol;    // label: the other molecule's name
    std::array<bool, nbexperiences> courbeaffichee{};  // whether each slot's curve is shown
    // Whether slot k's names are the custom enzyme's, typed by the user: shown as typed in
    // every language. Catalogue names are stored in French and shown translated.
    std::array<bool, nbexperiences> nomssaisis{};

    int16_t numexp = -1; // slot of the last started experiment, -1 when empty
    ModeRepresentation moderepresentation = ModeRepresentation::substrattemps;
    int16_t xmin = 0; // plot bounds, in the plot's units
    int16_t xmax = 360;
    int16_t ymin = 0;
    int16_t ymax = 50;
};

// Highest sample index of slot k that readers may touch, within the arrays whatever a file
// brought.
inline int dernierlisible(const Mesures& m, int k) {
    return std::clamp<int>(m.dernierpoint[size_t(k)], 0, nbechantillons - 1);
}

} // namespace orvane
