// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/aleatoire.h"
#include "model/etatmodele.h"
#include "model/reglages.h"
#include "model/tablesph.h"
#include "state/conditions.h"
#include "state/mesures.h"

#include <cstdint>

namespace orvane {

// State of the timed run.
struct EtatRun {
    int16_t numero = 0; // index of the next sample
    double temps = 0;   // elapsed time, in fractions of a day (59 s per sample)
};

// The whole program state, created once at start-up and passed by reference.
struct Programme {
    Mesures mesures;       // the experiment store
    Reglages reglages;     // the simulation settings
    EtatModele modele;     // Km, Vm and what the rate laws read
    TablesPh tableph{};    // the three pH-activity tables
    Aleatoire alea;        // the one random sequence
    EtatRun run;           // the timed run's sample counter and clock
    Conditions conditions; // what the lists and sliders show
    // The active mystery enzyme's definition text, empty when none: while it is set, the
    // custom enzyme's values are hidden and experiments are saved in the protected form.
    QByteArray enigme;
    // Whether the store holds experiments run or loaded since the last save: a mode change,
    // which empties the store, asks first.
    bool nonenregistrees = false;
};

} // namespace orvane
