// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/feuilleenigme.h"

#include "model/vmphtemp.h"

namespace orvane {

ValeursVraies valeursvraies(const Enigme& e, const TablesPh& tableph) {
    Reglages r = e.reglages;
    r.enzymecreee = true;
    EntreesModele entrees;
    entrees.temperature = temperaturefeuille;
    entrees.enzymeqte = enzymeqtefeuille;
    entrees.inhibiteurcree = 0;
    entrees.autremolqte = 0;
    // The highest Vm over the pH slider's positions, and the first and last positions giving it.
    double vmmax = -1;
    int premier = 0, dernier = 0;
    EtatModele etat;
    // The pH slider runs from 0 to 140 in tenths of a unit. The model state is reset before each
    // run so that one position's result does not carry into the next.
    for (int ph = 0; ph <= 140; ++ph) {
        entrees.ph = ph;
        etat = EtatModele{};
        vmphtemp(entrees, r, tableph, etat);
        // A strictly higher Vm restarts the range, and an exactly equal Vm moves only its end.
        if (etat.Vm > vmmax) {
            vmmax = etat.Vm;
            premier = dernier = ph;
        } else if (etat.Vm == vmmax) {
            dernier = ph;
        }
    }
    ValeursVraies v;
    v.code = e.code;
    // Km is read from the state left by the last run, at position 140.
    v.km = etat.Km;
    v.vm = vmmax;
    // The sum of the two positions is halved and divided by ten to give pH units: positions 68 and
    // 72 give 140 / 20 = 7.0.
    v.phoptimum = (premier + dernier) / 20.0;
    v.tdenat = r.tdenatcree;
    v.competitif = nomcompetitif(r);
    return v;
}

} // namespace orvane
