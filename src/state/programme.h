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

// The whole program state, created once at start-up and passed by reference.
struct Programme {
    Mesures mesures;
    Reglages reglages;
    EtatModele modele;
    TablesPh tableph{};
    Aleatoire alea;
    EtatRun run;
};

} // namespace orvane
