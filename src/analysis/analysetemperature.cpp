// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysetemperature.h"

#include <cmath>

namespace orvane {

namespace {

// Ea in kJ/mol from the slope of ln v against 1/T: the slope is -Ea/R.
double energie(double pente) {
    return -pente * constantegaz / 1000;
}

// Q10 between two temperatures in kelvin on the Arrhenius line: exp(10 Ea / (R T1 T2)).
double q10(double ea, double t1, double t2) {
    return std::exp(10 * ea * 1000 / (constantegaz * t1 * t2));
}

} // namespace

std::optional<PlageTemperature> plagearrheniusdefaut(const std::vector<PointBalayage>& tries,
                                                     const AjustementPic& pic) {
    if (pic.etat != EtatAjustement::reussi)
        return std::nullopt;
    const double h = pic.pic.hauteur;
    std::optional<PlageTemperature> plage;
    for (const PointBalayage& p : tries) {
        if (p.x >= pic.pic.debut)
            break;
        if (p.v < fractionbasarrhenius * h || p.v > fractionhautarrhenius * h)
            continue;
        if (!plage)
            plage = PlageTemperature{p.x, p.x};
        plage->max = p.x;
    }
    return plage;
}

Arrhenius ajustearrhenius(const std::vector<PointBalayage>& tries, PlageTemperature plage) {
    Arrhenius a;
    a.plage = plage;
    std::vector<QPointF> lignes;
    for (size_t i = 0; i < tries.size(); ++i) {
        const PointBalayage& p = tries[i];
        if (p.x < plage.min || p.x > plage.max || !(p.v > 0) || p.x <= -zeroabsolu)
            continue;
        if (a.utilises.empty())
            a.tbas = p.x;
        a.thaut = p.x;
        a.utilises.push_back(int(i));
        lignes.emplace_back(1 / (p.x + zeroabsolu), std::log(p.v));
    }
    a.droite = ajustedroite(lignes);
    if (!a.droite.valide)
        return a;
    const Estimation& pente = a.droite.pente;
    // A steeper fall of ln v with 1/T is a larger energy: the interval's sides swap.
    a.Ea = {energie(pente.valeur), pente.erreurtype * constantegaz / 1000, energie(pente.haut),
            energie(pente.bas)};
    const double t1 = a.tbas + zeroabsolu, t2 = a.thaut + zeroabsolu;
    const double q = q10(a.Ea.valeur, t1, t2);
    // Q10 grows with Ea: its interval maps Ea's, and its error follows by the derivative.
    a.Q10 = {q, q * 10 * a.Ea.erreurtype * 1000 / (constantegaz * t1 * t2), q10(a.Ea.bas, t1, t2),
             q10(a.Ea.haut, t1, t2)};
    return a;
}

AnalyseTemperature analysetemperature(std::vector<PointBalayage> points,
                                      std::optional<PlageTemperature> plage) {
    AnalyseTemperature a;
    a.points = triesselonx(std::move(points));
    a.pic = ajustepic(a.points, fractionpictemperature, plateauminimaltemperature);
    if (!plage)
        plage = plagearrheniusdefaut(a.points, a.pic);
    if (plage)
        a.arrhenius = ajustearrhenius(a.points, *plage);
    return a;
}

} // namespace orvane
