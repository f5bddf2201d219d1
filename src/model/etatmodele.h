// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvane {

// Constants of the concerted allosteric model of "Thréonine désaminase".
struct ConstantesAllosteriques {
    double K = 0;
    double n = 0;
    double L = 0;
    double Kval = 0;
    double Kiso = 0;
    double beta = 0;
    double gamma = 0;
};

// The kinetic model's current state: what the rate laws read between two `vmphtemp` calls.
struct EtatModele {
    double Km = 0;
    double Vm = 0;
    double specificite = 0;  // 1 when the enzyme acts on the substrate, else 0
    int16_t temperature = 0; // degrees C, as the temperature slider last set it
    bool denaturee = false;  // irreversibly denatured until the next press of the start button
    bool allosterie = false; // "Thréonine désaminase" with "Thréonine": the allosteric law
    ConstantesAllosteriques allo;
};

// What `vmphtemp` reads at each call: list indices and slider positions.
struct EntreesModele {
    int enzyme = 0;         // enzyme list index, -1 for none
    int substrat = 0;       // substrate list index
    int autremol = 0;       // other-molecule list index
    int inhibiteurcree = 0; // custom-inhibitor list index
    int ph = 70;            // pH x 10
    int temperature = 37;   // degrees C
    int enzymeqte = 5;      // enzyme amount
    int autremolqte = 0;    // other-molecule amount
};

} // namespace orvane
