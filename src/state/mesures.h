#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace orvane {

inline constexpr int nbexperiences = 10;
inline constexpr int nbechantillons = 601;

template <typename T>
using TableauEchantillons = std::array<std::array<T, nbexperiences>, nbechantillons>;

// The experiment store: ten slots of 601 samples, indexed [sample][slot], plus the
// representation mode and the plot bounds. Only samples 0 to dernierpoint[k] of slots 0 to
// numexp are meaningful; nothing beyond is ever zeroed.
struct Mesures {
    TableauEchantillons<float> tabvaleur{};
    TableauEchantillons<int16_t> tabtemperature{};
    TableauEchantillons<float> tabph{};
    TableauEchantillons<int16_t> tabsubstrat{};
    TableauEchantillons<int16_t> tabenzyme{};
    TableauEchantillons<int16_t> tabautremol{};

    std::array<int16_t, nbexperiences> dernierpoint{};
    std::array<QString, nbexperiences> nomenzyme;
    std::array<QString, nbexperiences> nomsubstrat;
    std::array<QString, nbexperiences> nomautremol;
    std::array<int16_t, nbexperiences> courbeaffichee{};
    std::array<uint32_t, nbexperiences> couleurcourbe{};

    int16_t numexp = -1;
    uint8_t moderepresentation = 0;
    int16_t xmin = 0;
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
