// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/bornesreglages.h"
#include "state/moteurrun.h"
#include "support/horlogemanuelle.h"

namespace orvane::test {

// A substrate sweep into the next slot, as a user makes it: the initial velocity =
// f(substrate) mode (chosen first when another is in force, which clears the store), the lists
// and sliders set to the conditions, one press of the start button.
inline int balayagesubstrat(Programme& p, const EntreesModele& e) {
    HorlogeManuelle horloge;
    MoteurRun moteur(p, horloge);
    if (p.mesures.moderepresentation != ModeRepresentation::vitessesubstrat)
        moteur.changemode(ModeRepresentation::vitessesubstrat);
    moteur.choisitenzyme(e.enzyme);
    moteur.choisitsubstrat(e.substrat);
    moteur.choisitautremol(e.autremol);
    moteur.choisitinhibiteurcree(e.inhibiteurcree);
    moteur.bougecurseur(Curseur::temperature, e.temperature, true);
    moteur.bougecurseur(Curseur::ph, e.ph, true);
    moteur.bougecurseur(Curseur::enzyme, e.enzymeqte, true);
    moteur.bougecurseur(Curseur::autremol, e.autremolqte, true);
    moteur.presse();
    return p.mesures.numexp;
}

// Noise on, at its largest amplitude.
inline void bruitmaximal(Programme& p) {
    p.reglages.simulealea = true;
    p.reglages.amplitudealea = amplitudealeadeposition(amplitudealeapourcentmax);
}

} // namespace orvane::test
