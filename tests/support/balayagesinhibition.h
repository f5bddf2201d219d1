// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/sourcesinhibition.h"
#include "files/variantesenigme.h"
#include "support/balayage.h"

#include <array>
#include <numeric>
#include <vector>

namespace orvane::test {

// An inhibitor of the catalogue on its enzyme, or one of the custom enzyme's inhibitors.
struct Inhibiteur {
    const char* nom;
    int enzyme;
    int substrat;
    int autremol;       // the catalogue's, `aucune` for a custom one
    int inhibiteurcree; // the custom one's, `inhibiteurcreeaucun` for the catalogue's
    // Near the enzyme's optimum, with the most enzyme: the fastest curves, which the noise
    // blurs the least.
    int ph = 70;
    int temperature = 37;
    int enzymeqte = 10;
};

inline const Inhibiteur tlcctrypsine{"TLCC, trypsine",    trypsine, gelatine, tlcc,
                                     inhibiteurcreeaucun, 85,       45};
inline const Inhibiteur glycerolhexokinase{"glycérol, hexokinase", hexokinase, glucose, glycerol,
                                           inhibiteurcreeaucun,    75,         45};
inline const Inhibiteur glucose6phexokinase{
    "glucose 6P, hexokinase", hexokinase, glucose, glucose6p, inhibiteurcreeaucun, 75, 45};
inline const Inhibiteur inhibiteurnc{"INC", 0, 0, aucune, inhibiteurnoncompetitif};
inline const Inhibiteur inhibiteurc{"IC", 0, 0, aucune, inhibiteurcompetitif};

// The simulator's inhibitors and the class each one belongs to.
struct CasInhibiteur {
    const Inhibiteur* inhibiteur;
    ClasseInhibition classe;
};
inline const std::array<CasInhibiteur, 5> inhibiteurssimulateur{{
    {&tlcctrypsine, ClasseInhibition::competitive},
    {&glycerolhexokinase, ClasseInhibition::competitive},
    {&glucose6phexokinase, ClasseInhibition::noncompetitive},
    {&inhibiteurc, ClasseInhibition::competitive},
    {&inhibiteurnc, ClasseInhibition::noncompetitive},
}};

// Four mystery variants over the teacher's default ranges, the same every time; which of the
// two inhibitors is the competitive one is drawn with each.
inline std::vector<Enigme> enigmesinhibition() {
    Enigme base;
    base.reglages.enzymecreee = true;
    base.reglages.tdenatvariable = false;
    PlagesVariantes plages;
    plages.nombre = 4;
    plages.graine = 2026;
    return variantes(base, plages);
}

// One substrate sweep per quantity into an emptied store, a quantity of 0 run with "Aucune",
// in the inhibitor's conditions; then their tubes every `pas` g/l from `debut`.
inline SourceInhibition balayagesinhibition(Programme& p, const Inhibiteur& inh,
                                            const std::vector<int>& quantites, int pas = 50,
                                            int debut = 50) {
    p.mesures.numexp = -1;
    p.reglages.enzymecreee = inh.inhibiteurcree != inhibiteurcreeaucun;
    for (int q : quantites) {
        const bool aucun = q == 0;
        balayagesubstrat(p, {inh.enzyme, inh.substrat, aucun ? aucune : inh.autremol,
                             aucun ? inhibiteurcreeaucun : inh.inhibiteurcree, inh.ph,
                             inh.temperature, inh.enzymeqte, q});
    }
    std::vector<int> k(quantites.size());
    std::iota(k.begin(), k.end(), 0);
    return sourceinhibition(p.mesures, k, pas, debut);
}

} // namespace orvane::test
