#pragma once

#include "model/bornesreglages.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"

namespace orvane::test {

// The substrate sweep of the initial velocity = f(substrate) mode into a new slot, as the start
// press runs it: Km and Vm once from the conditions, then every substrate from 0 to 600 g/l
// through the rate law (the allosteric one for the allosteric pair) and the noise rule.
inline int balayagesubstrat(Programme& p, const EntreesModele& e) {
    Mesures& m = p.mesures;
    m.moderepresentation = 4;
    const int k = ++m.numexp;
    m.courbeaffichee[size_t(k)] = -1;
    m.dernierpoint[size_t(k)] = 600;
    if (p.tableph[0][70] == 0)
        initialisetablesph(p.tableph);
    p.modele.temperature = int16_t(e.temperature);
    p.modele.specificite = specificite(e.enzyme, e.substrat, false);
    p.modele.allosterie = e.enzyme == threoninedesaminase && e.substrat == threonine ? -1 : 0;
    vmphtemp(e, p.reglages, p.tableph, p.modele);
    Curseurs c{int16_t(e.temperature), int16_t(e.ph), int16_t(e.enzymeqte), 0,
               int16_t(e.autremolqte)};
    for (int i = 0; i <= 600; ++i) {
        c.substrat = int16_t(i);
        const double v =
            p.modele.allosterie ? vitesseallosterique(i, p.modele) : vitesseinitiale(i, p.modele);
        stockevitesse(p, i, v, c);
    }
    return k;
}

// Noise on, at its largest amplitude.
inline void bruitmaximal(Programme& p) {
    p.reglages.simulealea = -1;
    p.reglages.amplitudealea = amplitudealeadeposition(amplitudealeapourcentmax);
}

} // namespace orvane::test
