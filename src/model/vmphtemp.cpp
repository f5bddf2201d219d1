// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/vmphtemp.h"

#include "model/catalogue.h"
#include "model/profiltemperature.h"

#include <cmath>

namespace orvane {

namespace {

// One row per enzyme and substrate: base Vm, Km, which pH table, the shift added to the pH index,
// the temperature profile and a last multiplier.
struct LigneCatalogue {
    double vmbase;
    double km;
    int table;
    int decalageph; // added to P before the table lookup
    ProfilTemperature profil;
    double facteur;
};

// A substrate that pepsine, trypsine, invertase or maltase does not attack gets base Vm 0 and Km
// 1; the other enzymes give one row whatever the substrate.
LigneCatalogue lignecatalogue(int enzyme, int substrat) {
    using P = ProfilTemperature;
    switch (enzyme) {
    case amylase:
        return {1.2, 55, 0, 0, P::B, 1};
    case pepsine:
        if (substrat == gelatine)
            return {1, 25, 1, 0, P::C, 1};
        if (substrat == ovalbumine)
            return {0.8, 30, 1, 0, P::C, 1};
        return {0, 1, 1, 0, P::C, 1};
    case trypsine:
        if (substrat == gelatine)
            return {0.9, 20, 2, 0, P::A, 1};
        if (substrat == ovalbumine)
            return {1.1, 15, 2, 0, P::A, 1};
        return {0, 1, 2, 0, P::A, 1};
    case threoninedesaminase:
        return {1, 1, 0, 0, P::D, 1};
    case invertase:
        return {substrat == saccharose ? 1.15 : 0,
                substrat == saccharose ? 18.0 : 1.0,
                1,
                -20,
                P::A,
                1};
    case maltase:
        return {substrat == maltose ? 0.7 : 0, substrat == maltose ? 35.0 : 1.0, 2, 20, P::C, 1.08};
    default: // hexokinase
        return {1.8, 32, 0, -5, P::B, 1.1};
    }
}

void constantesallosteriques(const EntreesModele& e, ConstantesAllosteriques& a) {
    // Reset on every call (K 25, n 4, L 10000, Kval 2.5, Kiso 5) so that removing an effector
    // brings beta and gamma back to 0; 5 of valine gives gamma 2.
    a = {25, 4, 10000, 2.5, 5, 0, 0};
    if (e.autremol == valine)
        a.gamma = e.autremolqte / a.Kval;
    else if (e.autremol == isoleucine)
        a.beta = e.autremolqte / a.Kiso;
}

void effecteurcatalogue(const EntreesModele& e, EtatModele& etat) {
    const double x = e.autremolqte;
    // Only the first matching enzyme and molecule pair acts, on the Km and Vm just set by
    // vmcatalogue.
    if (e.enzyme == trypsine && e.autremol == tlcc)
        etat.Km += x;
    else if (e.enzyme == hexokinase && e.autremol == glycerol)
        etat.Km += 3 * x;
    else if (e.enzyme == hexokinase && e.autremol == ribose)
        etat.Km += 2 * x;
    else if (e.enzyme == hexokinase && e.autremol == glucose6p)
        etat.Vm -= x / 12;
}

void vmcatalogue(const EntreesModele& e, const TablesPh& tableph, EtatModele& etat) {
    const LigneCatalogue l = lignecatalogue(e.enzyme, e.substrat);
    etat.Km = l.km;
    if (e.enzyme == threoninedesaminase)
        constantesallosteriques(e, etat.allo);
    // The pH is in tenths: invertase at pH 7 reads cell 70 - 20 = 50.
    const double v1 = activiteph(tableph, l.table, e.ph + l.decalageph) * l.vmbase;
    const double v2 = facteurtemperature(l.profil, e.temperature) * v1;
    const double v3 = v2 * l.facteur;
    // Vm is still computed while denatured; only specificite stops the reaction.
    if (etat.denaturee)
        etat.specificite = 0;
    // Amount 5 keeps v3 unchanged; 10 doubles it.
    etat.Vm = e.enzymeqte * v3 / 5;
    effecteurcatalogue(e, etat);
}

void vmcree(const EntreesModele& e, const Reglages& r, const TablesPh& tableph, EtatModele& etat) {
    etat.Km = r.kmcree;
    const bool etroit = r.tressensibleph;
    // Rounded like an array index so that a non-integer optimum from a file still reads a cell.
    const double i = (etroit ? 85 : 70) + e.ph - 10 * r.phoptimal;
    const double facteurph =
        (i >= 0 && i <= 140) ? activiteph(tableph, etroit ? 2 : 0, int(std::nearbyint(i))) : 0;
    const double v1 = facteurph * r.vmcree;
    // Action pH from -10 to 10 gives a factor from 0.6 to 1.4.
    const double v2 = v1 * (1 + r.actionph / 25);
    const double v3 = facteurtemperature(ProfilTemperature::A, e.temperature) * v2;
    const double v4 = v3 * (1 + r.actiontemperature / 25);
    if (etat.denaturee)
        etat.specificite = 0;
    etat.Vm = e.enzymeqte * v4 / 5;
    // With the inhibitors swapped, positions 1 and 2 exchange (1 + 2 - 1 = 2) and 0 stays 0.
    const int inhibiteur = r.inhibiteursinverses && e.inhibiteurcree > 0
                               ? inhibiteurnoncompetitif + inhibiteurcompetitif - e.inhibiteurcree
                               : e.inhibiteurcree;
    if (inhibiteur == inhibiteurcompetitif)
        etat.Km += 1.3 * e.autremolqte;
    else if (inhibiteur == inhibiteurnoncompetitif)
        etat.Vm -= e.autremolqte / 15.0;
}

} // namespace

void vmphtemp(const EntreesModele& entrees, const Reglages& reglages, const TablesPh& tableph,
              EtatModele& etat) {
    // With no custom enzyme and an enzyme index outside the list, such as -1, Km and Vm keep their
    // earlier values.
    if (reglages.enzymecreee)
        vmcree(entrees, reglages, tableph, etat);
    else if (entrees.enzyme >= amylase && entrees.enzyme <= hexokinase)
        vmcatalogue(entrees, tableph, etat);
    // Non-competitive inhibition, glucose 6P or a negative action setting can push Vm below zero,
    // so it is clamped here.
    if (etat.Vm < 0)
        etat.Vm = 0;
    if (etat.Km < 0)
        etat.Km = 0;
}

} // namespace orvane
