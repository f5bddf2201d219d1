// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/bornesreglages.h"
#include "state/moteurrun.h"
#include "support/horlogemanuelle.h"

namespace orvane::test {

// A sweep into the next slot, as a user makes it: the sweep's mode (chosen first when another
// is in force, which clears the store), the lists and sliders set to the conditions, one press
// of the start button. `substrat` is the substrate slider, which modes 1 to 3 keep.
inline int balayage(Programme& p, ModeRepresentation mode, const EntreesModele& e,
                    int substrat = 50) {
    HorlogeManuelle horloge;
    MoteurRun moteur(p, horloge);
    if (p.mesures.moderepresentation != mode)
        moteur.changemode(mode);
    moteur.choisitenzyme(e.enzyme);
    moteur.choisitsubstrat(e.substrat);
    moteur.choisitautremol(e.autremol);
    moteur.choisitinhibiteurcree(e.inhibiteurcree);
    moteur.bougecurseur(Curseur::temperature, e.temperature, true);
    moteur.bougecurseur(Curseur::ph, e.ph, true);
    moteur.bougecurseur(Curseur::enzyme, e.enzymeqte, true);
    moteur.bougecurseur(Curseur::autremol, e.autremolqte, true);
    if (mode != ModeRepresentation::vitessesubstrat)
        moteur.bougecurseur(Curseur::substrat, substrat, true);
    moteur.presse();
    return p.mesures.numexp;
}

// A substrate sweep into the next slot.
inline int balayagesubstrat(Programme& p, const EntreesModele& e) {
    return balayage(p, ModeRepresentation::vitessesubstrat, e);
}

// Noise on, at its largest amplitude.
inline void bruitmaximal(Programme& p) {
    p.reglages.simulealea = true;
    p.reglages.amplitudealea = amplitudealeadeposition(amplitudealeapourcentmax);
}

} // namespace orvane::test
