// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/etatmodele.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvane {

// The five parameter sliders of the main window.
enum class Curseur { temperature, ph, enzyme, substrat, autremol };
inline constexpr int nbcurseurs = 5;

// Positions of the five parameter sliders when a sample is taken.
struct Curseurs {
    int16_t temperature = 37; // hscrtemperature: degrees C
    int16_t ph = 70;          // hscrph: pH x 10
    int16_t enzyme = 5;       // hscrenzyme: enzyme amount, arbitrary units
    int16_t substrat = 50;    // hscsubstrat: initial substrate, g/l
    int16_t autremol = 0;     // sldautremol: other-molecule amount, arbitrary units

    int16_t& operator[](Curseur c);
    int16_t operator[](Curseur c) const;
};

// A slider's range; a position set beyond it is clamped to it.
struct PlageCurseur {
    int16_t min;
    int16_t max;
};
PlageCurseur plagecurseur(Curseur c);

// The four items of the "Temps" menu, in its order.
enum class Vitesse { tempsreel, rapide, tresrapide, instantane };
inline constexpr int nbvitesses = 4;

// The run timer's interval, in ms, at a speed; 0 never ticks (the run is computed at once).
int intervallechrono(Vitesse v);

// The experiment's conditions as the main window shows them in its lists and sliders: a plain
// value the run engine reads and changes, never a widget.
struct Conditions {
    int enzyme = 0;         // selected index of cboenzyme, -1 for none
    int substrat = 0;       // selected index of cbosubstrat
    int autremol = 0;       // selected index of cboautremol
    int inhibiteurcree = 0; // selected index of cbocreerautre, the custom inhibitor list
    // The entries of cbocreerautre: "Aucune" and the names the settings dialog gave the
    // non-competitive and competitive inhibitors.
    std::array<QString, 3> textesinhibiteurscrees{QStringLiteral("Aucune"), QStringLiteral("INC"),
                                                  QStringLiteral("IC")};
    Curseurs curseurs;
    Vitesse vitesse = Vitesse::instantane; // the checked item of the "Temps" menu
};

// What `vmphtemp` reads: list indexes and slider positions.
EntreesModele entreesmodele(const Conditions& c);

} // namespace orvane
