// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/bornes.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// One x button's rule per mode: whether it may move, and by how much.
struct Regle {
    // A plain function pointer that receives xmin and xmax; captureless lambdas convert to it,
    // which lets each button's table be a constexpr array.
    bool (*permis)(int xmin, int xmax);
    int pas;
};

template <std::size_t N>
bool applique(Mesures& m, int16_t& borne, const std::array<Regle, N>& regles) {
    // The mode code indexes the table; a code past the table's end leaves the bound unchanged and
    // asks for no redraw.
    const auto mode = size_t(codemode(m.moderepresentation));
    if (mode >= regles.size())
        return false;
    const Regle& r = regles[mode];
    if (!r.permis(m.xmin, m.xmax))
        return false;
    // The sum is computed as int and narrowed back to the int16_t bound.
    borne = int16_t(borne + r.pas);
    return true;
}

} // namespace

bool diminuexmin(Mesures& m) {
    // Entry k is the rule for mode code k. In mode 0, an xmin of 45 passes a >= 30 and becomes 15,
    // while 20 stays, so xmin never drops below 0 here; in mode 4 it never drops below 5.
    static constexpr std::array<Regle, 5> regles{{
        {[](int a, int) { return a >= 30; }, -30},
        {[](int a, int) { return a >= 1; }, -1},
        {[](int a, int) { return a >= 5; }, -5},
        {[](int a, int) { return a >= 1; }, -1},
        {[](int a, int) { return a >= 10; }, -5},
    }};
    return applique(m, m.xmin, regles);
}

bool augmentexmin(Mesures& m) {
    // Each check keeps a gap to xmax after the step. In mode 0, with xmin 0 and xmax 150, 0 + 120
    // < 150 holds and xmin becomes 30.
    static constexpr std::array<Regle, 5> regles{{
        {[](int a, int b) { return a + 120 < b; }, 30},
        {[](int a, int b) { return a + 5 < b; }, 1},
        {[](int a, int b) { return a + 20 < b; }, 5},
        {[](int a, int b) { return a + 5 < b; }, 1},
        {[](int a, int b) { return a + 10 < b; }, 5},
    }};
    return applique(m, m.xmin, regles);
}

bool diminuexmax(Mesures& m) {
    // In mode 0, with xmin 0 and xmax 180, 180 >= 180 holds and xmax becomes 150, still 150 above
    // xmin.
    static constexpr std::array<Regle, 5> regles{{
        {[](int a, int b) { return b >= a + 180; }, -30},
        {[](int a, int b) { return b > a + 5; }, -1},
        {[](int a, int b) { return b >= a + 20; }, -5},
        {[](int a, int b) { return b > a + 5; }, -1},
        {[](int a, int b) { return b > a + 10; }, -5},
    }};
    return applique(m, m.xmax, regles);
}

bool augmentexmax(Mesures& m) {
    // Only xmax is checked, which caps it per mode: 330 + 30 = 360 in mode 0, 90 in mode 1, 144 in
    // mode 2, 10 in mode 3 and 600 in mode 4.
    static constexpr std::array<Regle, 5> regles{{
        {[](int, int b) { return b < 331; }, 30},
        {[](int, int b) { return b < 86; }, 5},
        {[](int, int b) { return b < 140; }, 5},
        {[](int, int b) { return b < 10; }, 1},
        {[](int, int b) { return b < 596; }, 5},
    }};
    return applique(m, m.xmax, regles);
}

bool diminueymin(Mesures& m) {
    // 0 is the floor for the y minimum.
    if (m.ymin <= 0)
        return false;
    --m.ymin;
    return true;
}

bool augmenteymin(Mesures& m) {
    // Keeps ymax at least 2 above ymin after the step. With ymin 3 and ymax 6, ymin becomes 4;
    // after that 6 >= 6 blocks further steps.
    if (m.ymin + 2 >= m.ymax)
        return false;
    ++m.ymin;
    return true;
}

bool diminueymax(Mesures& m) {
    // The same 2-unit gap, enforced from the maximum's side.
    if (m.ymin >= m.ymax - 2)
        return false;
    --m.ymax;
    return true;
}

bool augmenteymax(Mesures& m) {
    // The value is capped at 100, yet true is still returned, so a click at the cap triggers a
    // redraw anyway.
    if (m.ymax < 100)
        ++m.ymax;
    return true;
}

void montrecourbes(Mesures& m) {
    // Starting from the current ymax means a curve lying lower never reduces the bound.
    float haut = m.ymax;
    // Only slots up to numexp are scanned, and that index is clamped to the last slot.
    for (int k = 0; k <= std::min(m.numexp, int16_t(nbexperiences - 1)); ++k)
        if (m.courbeaffichee[size_t(k)])
            for (int i = 0; i <= dernierlisible(m, k); ++i)
                haut = std::max(haut, m.tabvaleur[size_t(i)][size_t(k)]);
    // The bound rises in the button's unit steps. A ymax of 20 with a highest value of 23.4 ends
    // at 24, and the loop stops at 100 even when a value lies above it.
    while (m.ymax < haut && m.ymax < 100)
        augmenteymax(m);
}

} // namespace orvane
