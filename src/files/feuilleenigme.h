// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/fichierenigme.h"
#include "model/tablesph.h"

namespace orvane {

// The conditions at which the teacher's sheet states Vm: the temperature, the enzyme amount,
// and the pH optimum.
inline constexpr int temperaturefeuille = 37;
inline constexpr int enzymeqtefeuille = 5;

// A variant's true values, computed by the model.
struct ValeursVraies {
    QString code;
    double km = 0;
    double vm = 0;        // at the sheet's temperature and enzyme amount, at the pH optimum
    double phoptimum = 0; // the middle of the pH range (steps of 0.1) where Vm is highest
    int tdenat = 0;       // degrees C
    QString competitif;   // the competitive inhibitor's name
};

ValeursVraies valeursvraies(const Enigme& e, const TablesPh& tableph);

} // namespace orvane
