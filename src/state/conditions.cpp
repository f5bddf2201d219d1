// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/conditions.h"

#include <array>

namespace orvane {

namespace {

// Returns a reference to the field that matches the slider. Because it is a template, the same
// switch serves both const and non-const Curseurs. The autremol case breaks out to the final
// return, so every path returns a field, even for a value outside the enum.
template <typename C> auto& champ(C& c, Curseur curseur) {
    switch (curseur) {
    case Curseur::temperature:
        return c.temperature;
    case Curseur::ph:
        return c.ph;
    case Curseur::enzyme:
        return c.enzyme;
    case Curseur::substrat:
        return c.substrat;
    case Curseur::autremol:
        break;
    }
    return c.autremol;
}

} // namespace

int16_t& Curseurs::operator[](Curseur c) {
    return champ(*this, c);
}

int16_t Curseurs::operator[](Curseur c) const {
    return champ(*this, c);
}

// The ranges are listed in Curseur order. The pH range {0, 140} stands for pH 0 to 14.0, because
// the slider stores pH x 10. The index assumes c is one of the five enumerators.
PlageCurseur plagecurseur(Curseur c) {
    static constexpr std::array<PlageCurseur, nbcurseurs> plages{
        {{0, 90}, {0, 140}, {0, 10}, {0, 100}, {0, 10}}};
    return plages[size_t(c)];
}

// Intervals in ms, in Vitesse order. The 0 for instantane is what activechrono reads as never
// starting the timer.
int intervallechrono(Vitesse v) {
    static constexpr std::array<int, nbvitesses> intervalles{1000, 200, 1, 0};
    return intervalles[size_t(v)];
}

// The substrat it copies is the substrate list's index; the substrate slider's position is not
// among the model's inputs.
EntreesModele entreesmodele(const Conditions& c) {
    EntreesModele e;
    e.enzyme = c.enzyme;
    e.substrat = c.substrat;
    e.autremol = c.autremol;
    e.inhibiteurcree = c.inhibiteurcree;
    e.ph = c.curseurs.ph;
    e.temperature = c.curseurs.temperature;
    e.enzymeqte = c.curseurs.enzyme;
    e.autremolqte = c.curseurs.autremol;
    return e;
}

} // namespace orvane
