// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"
#include "support/balayagesinhibition.h"

#include <memory>
#include <vector>

namespace orvane::test {

// Exact tubes of v = Vm S / (Km (1 + i/Ki) + S (1 + i/Ki')), a constant of 0 standing for no
// such term: every 50 g/l from 50 to 600 at each quantity.
struct LoiInhibition {
    double km = 40;
    double vm = 2;
    double ki = 0;
    double kiprime = 0;
};
inline std::vector<PointInhibition> tubesexacts(const LoiInhibition& l,
                                                const std::vector<double>& quantites) {
    std::vector<PointInhibition> p;
    for (double i : quantites)
        for (double s = 50; s <= 600; s += 50) {
            const double a = l.ki > 0 ? 1 + i / l.ki : 1;
            const double b = l.kiprime > 0 ? 1 + i / l.kiprime : 1;
            p.push_back({s, i, l.vm * s / (l.km * a + s * b)});
        }
    return p;
}

// The study of the simulator's own noiseless sweeps, as a practical's file holds them.
inline EtudeInhibition etudesansbruit(const Inhibiteur& inh, const std::vector<int>& quantites) {
    auto p = std::make_unique<Programme>();
    return etudieinhibition(balayagesinhibition(*p, inh, quantites).points);
}

} // namespace orvane::test
