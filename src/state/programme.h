#pragma once

#include "model/aleatoire.h"
#include "model/etatmodele.h"
#include "model/reglages.h"
#include "model/tablesph.h"
#include "state/mesures.h"

#include <cstdint>

namespace orvane {

// State of the timed run: next sample index and elapsed time in fractions of a day.
struct EtatRun {
    int16_t numero = 0;
    double temps = 0;
};

// State of the measuring pointer on the plot.
struct EtatPointeur {
    int16_t sourisdn = 0; // -1 while a button pressed on the plot is held
    float leXpointe = 0, leYpointe = 0;
    float gardememoireX = 0, gardememoireY = 0;
    int16_t reservewidth = 2;
    int16_t reservestyle = 0;
};

// The whole program state, created once at start-up and passed by reference.
struct Programme {
    Mesures mesures;
    Reglages reglages;
    EtatModele modele;
    TablesPh tableph{};
    Aleatoire alea;
    EtatRun run;
    EtatPointeur pointeur;
};

} // namespace orvane
