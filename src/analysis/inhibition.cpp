// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/inhibition.h"

#include "analysis/student.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace orvane {

namespace {

// Km / Vm of a level, its error from both relative errors and their covariance: Km and Vm of a
// curve err together, and the ratio cancels what they share.
Estimation quotientkmvm(const AjustementMichaelis& a, double t) {
    const double r = a.Km.valeur / a.Vm.valeur;
    const double ek = a.Km.erreurtype / a.Km.valeur;
    const double ev = a.Vm.erreurtype / a.Vm.valeur;
    const double c = a.covariance / (a.Km.valeur * a.Vm.valeur);
    return estimation(r, r * std::sqrt(std::max(ek * ek + ev * ev - 2 * c, 0.0)), t);
}

// A level's fit with its errors on the residual deviation `s` of all levels instead of its own.
AjustementMichaelis surecarttype(AjustementMichaelis a, double s) {
    if (!(a.ecarttype > 0))
        return a;
    const double f = s / a.ecarttype;
    a.Km.erreurtype *= f;
    a.Vm.erreurtype *= f;
    a.covariance *= f * f;
    return a;
}

// A replot that says either way: a change sure enough to name a class, or none worth the name.
bool decide(const Replot& r) {
    return r.changementcertain || r.tendance == Tendance::inchangee;
}

// How many times too wide a slope's interval is to decide, its value kept: narrow enough to show
// the change at `niveaucertain`, or to keep it within the tolerance over the quantities while the
// interval at `niveauverdict` still holds 0; infinite where no narrowing would do.
double troplarge(const Replot& r, int degres) {
    const double infini = std::numeric_limits<double>::infinity();
    const double e = r.pente.erreurtype;
    if (!r.droitevalide || !(e > 0))
        return infini;
    const double b = std::abs(r.pente.valeur);
    const double t = quantilestudent(niveauverdict, degres);
    const double montrer = quantilestudent(niveaucertain, degres) * e / b;
    const double marge = toleranceinchange * r.ordonnee.valeur / r.quantitemax - b;
    const double exclure = marge >= b && t * e >= b ? t * e / marge : infini;
    return std::max(1.0, std::min(montrer, exclure));
}

} // namespace

bool NiveauInhibition::sigmoide() const {
    return hill.etat == EtatAjustement::reussi && hill.nH.bas > 1;
}

Replot replot(const std::vector<double>& quantites, const std::vector<Estimation>& valeurs,
              int degres) {
    Replot r;
    r.quantites = quantites;
    r.valeurs = valeurs;
    const size_t n = quantites.size();
    if (n == 0)
        return r;
    r.quantitemax = *std::max_element(quantites.begin(), quantites.end());
    const double imin = *std::min_element(quantites.begin(), quantites.end());
    if (n < 2 || !(r.quantitemax > imin))
        return r;
    // Weighted by each fit's error, never taken below rounding.
    std::vector<double> w(n);
    double somme = 0, moyennei = 0, moyenney = 0;
    for (size_t k = 0; k < n; ++k) {
        const double e =
            std::max({valeurs[k].erreurtype, erreurrelativemin * std::abs(valeurs[k].valeur),
                      std::numeric_limits<double>::min()});
        w[k] = 1 / (e * e);
        somme += w[k];
        moyennei += w[k] * quantites[k];
        moyenney += w[k] * valeurs[k].valeur;
    }
    moyennei /= somme;
    moyenney /= somme;
    double sxx = 0, sxy = 0;
    for (size_t k = 0; k < n; ++k) {
        sxx += w[k] * (quantites[k] - moyennei) * (quantites[k] - moyennei);
        sxy += w[k] * (quantites[k] - moyennei) * (valeurs[k].valeur - moyenney);
    }
    const double b = sxy / sxx;
    const double a = moyenney - b * moyennei;
    // Levels further from the line than their errors allow (a chi-square beyond its 95 %
    // quantile) widen its errors by their scatter; a scatter within chance leaves them.
    double dispersion = 1;
    if (n > 2) {
        double chi2 = 0;
        for (size_t k = 0; k < n; ++k) {
            const double ecart = valeurs[k].valeur - a - b * quantites[k];
            chi2 += w[k] * ecart * ecart;
        }
        const double limite = boost::math::quantile(
            boost::math::chi_squared_distribution<double>(double(n - 2)), 0.95);
        if (chi2 > limite)
            dispersion = chi2 / double(n - 2);
    }
    const double t = quantilestudent(niveauverdict, degres);
    r.pente = estimation(b, std::sqrt(dispersion / sxx), t);
    r.ordonnee = estimation(a, std::sqrt(dispersion * (1 / somme + moyennei * moyennei / sxx)), t);
    r.covariance = -dispersion * moyennei / sxx;
    r.droitevalide = std::isfinite(a) && std::isfinite(b);
    r.tendance = tendance(r);
    const double demicertain = quantilestudent(niveaucertain, degres) * r.pente.erreurtype;
    r.changementcertain = r.droitevalide && std::abs(b) > demicertain;
    return r;
}

Tendance tendance(const Replot& r) {
    if (!r.droitevalide || !(r.ordonnee.valeur > 0))
        return Tendance::indeterminee;
    if (r.pente.bas > 0)
        return Tendance::hausse;
    if (r.pente.haut < 0)
        return Tendance::baisse;
    // No change shown: unchanged only if the interval rules out any change worth the name.
    const double changemax = std::max(-r.pente.bas, r.pente.haut) * r.quantitemax;
    return changemax <= toleranceinchange * r.ordonnee.valeur ? Tendance::inchangee
                                                              : Tendance::indeterminee;
}

ClasseInhibition classe(Tendance km, Tendance vm, Tendance quotient) {
    using T = Tendance;
    if (km == T::hausse && vm == T::inchangee)
        return ClasseInhibition::competitive;
    if (km == T::inchangee && vm == T::baisse)
        return ClasseInhibition::noncompetitive;
    if (km == T::baisse && vm == T::baisse) {
        if (quotient == T::inchangee)
            return ClasseInhibition::incompetitive;
        return quotient == T::indeterminee ? ClasseInhibition::indeterminee
                                           : ClasseInhibition::mixte;
    }
    // An inhibitor lowers Vm whenever it changes it: a rising Vm is no inhibition to name.
    if (km == T::hausse && vm == T::baisse)
        return ClasseInhibition::mixte;
    return ClasseInhibition::indeterminee;
}

ClasseInhibition verdict(const Replot& km, const Replot& vm, const Replot& quotient) {
    const ClasseInhibition c = classe(km.tendance, vm.tendance, quotient.tendance);
    const bool deux = km.changementcertain && vm.changementcertain;
    bool certains = false;
    switch (c) {
    case ClasseInhibition::competitive:
        certains = km.changementcertain;
        break;
    case ClasseInhibition::noncompetitive:
        certains = vm.changementcertain;
        break;
    case ClasseInhibition::incompetitive:
        certains = deux;
        break;
    case ClasseInhibition::mixte:
        // Both falling, the ratio's change names it mixed rather than uncompetitive.
        certains = deux && (km.tendance == Tendance::hausse || quotient.changementcertain);
        break;
    case ClasseInhibition::indeterminee:
        break;
    }
    return certains ? c : ClasseInhibition::indeterminee;
}

Indecision indecision(const Replot& km, const Replot& vm, const Replot& quotient, int degres,
                      double bruitrelatif) {
    Indecision d;
    d.km = !decide(km);
    d.vm = !decide(vm);
    // The ratio tells uncompetitive from mixed once both constants surely fall.
    d.quotient = km.changementcertain && vm.changementcertain && km.tendance == Tendance::baisse &&
                 vm.tendance == Tendance::baisse && !decide(quotient);
    if (d.km || d.vm || d.quotient) {
        d.raison = RaisonIndecision::incertaine;
        const std::pair<bool, const Replot*> doutes[] = {
            {d.km, &km}, {d.vm, &vm}, {d.quotient, &quotient}};
        for (const auto& [doute, r] : doutes)
            if (doute)
                d.largeur = std::max(d.largeur, troplarge(*r, degres));
    } else {
        d.raison = km.tendance == Tendance::inchangee && vm.tendance == Tendance::inchangee
                       ? RaisonIndecision::sanseffet
                       : RaisonIndecision::horsclasses;
    }
    d.peudeniveaux = int(km.quantites.size()) < niveauxsuffisants;
    d.vitessesfaibles = !(bruitrelatif <= bruitrelatifmax);
    return d;
}

std::optional<Estimation> demivm(const Replot& vm, int degres) {
    const double a = vm.ordonnee.valeur;
    const double b = vm.pente.valeur;
    if (!vm.droitevalide || !(a > 0) || !(b < 0))
        return std::nullopt;
    const double i = -a / (2 * b);
    // The error of a ratio of the line's coefficients, to first order.
    const double da = -1 / (2 * b);
    const double db = a / (2 * b * b);
    const double variance = da * da * vm.ordonnee.erreurtype * vm.ordonnee.erreurtype +
                            db * db * vm.pente.erreurtype * vm.pente.erreurtype +
                            2 * da * db * vm.covariance;
    Estimation e = estimation(i, std::sqrt(std::max(variance, 0.0)), quantilestudent(0.95, degres));
    e.bas = std::max(e.bas, 0.0);
    return e;
}

EtudeInhibition etudieinhibition(std::vector<PointInhibition> points, bool intervalles) {
    EtudeInhibition e;
    e.points = std::move(points);
    std::map<double, std::vector<PointVitesse>> parquantite;
    for (const PointInhibition& p : e.points)
        if (quantiteretenue(p.i))
            parquantite[p.i].push_back({p.s, p.v});
    for (const auto& [quantite, tubes] : parquantite) {
        NiveauInhibition n;
        n.quantite = quantite;
        n.retenus = pointsretenus(tubes);
        n.michaelis = ajustemichaelis(n.retenus.points, intervalles);
        n.hill = ajustehill(n.retenus.points, intervalles);
        e.niveaux.push_back(std::move(n));
    }
    if (e.niveaux.size() < 2)
        return e;
    e.refus = RefusInhibition::aucun;
    if (e.niveaux.front().quantite != 0)
        e.refus = RefusInhibition::sanszero;
    // The allosteric enzyme's curves are all sigmoid; a hyperbola's nH interval lies above 1
    // in one noisy curve out of forty, which two curves seldom share.
    else if (e.niveaux.front().sigmoide() &&
             std::any_of(e.niveaux.begin() + 1, e.niveaux.end(),
                         [](const NiveauInhibition& n) { return n.sigmoide(); }))
        e.refus = RefusInhibition::sigmoide;
    else if (e.niveaux.front().michaelis.etat != EtatAjustement::reussi)
        e.refus = RefusInhibition::sanszerofit;
    if (e.refus != RefusInhibition::aucun)
        return e;

    // The replots over the levels whose curve gave Km and Vm.
    std::vector<double> quantites;
    std::vector<Estimation> km, vm, kv;
    double sommecarres = 0;
    int degresniveaux = 0;
    bool tous = true;
    std::vector<PointInhibition> retenus;
    std::vector<const NiveauInhibition*> ajustes;
    for (const NiveauInhibition& n : e.niveaux) {
        const AjustementMichaelis& a = n.michaelis;
        if (a.etat != EtatAjustement::reussi) {
            tous = false;
            continue;
        }
        const int d = a.points - 2;
        sommecarres += a.ecarttype * a.ecarttype * d;
        degresniveaux += d;
        ajustes.push_back(&n);
        for (const PointVitesse& p : n.retenus.points)
            retenus.push_back({p.s, n.quantite, p.v});
    }
    // The levels' errors rest on their residuals together: one instrument's noise is the same at
    // every quantity, and a curve whose few tubes happen to err alike fits them closely and would
    // claim a precision its noise does not have.
    const int degres = degresniveaux;
    const double ecarttype = degres > 0 ? std::sqrt(sommecarres / degres) : 0;
    for (const NiveauInhibition* n : ajustes) {
        const AjustementMichaelis a = surecarttype(n->michaelis, ecarttype);
        quantites.push_back(n->quantite);
        km.push_back(a.Km);
        vm.push_back(a.Vm);
        kv.push_back(quotientkmvm(a, quantilestudent(0.95, a.points - 2)));
    }
    e.km = replot(quantites, km, degres);
    e.vm = replot(quantites, vm, degres);
    e.quotient = replot(quantites, kv, degres);
    e.classe = verdict(e.km, e.vm, e.quotient);
    const AjustementMichaelis& zero = e.niveaux.front().michaelis;
    if (e.classe == ClasseInhibition::indeterminee)
        e.indecision = indecision(e.km, e.vm, e.quotient, degres, zero.ecarttype / zero.Vm.valeur);

    e.modeles = ajustemodeles(retenus, zero.Km.valeur,
                              tous ? std::optional<double>(sommecarres) : std::nullopt,
                              degresniveaux, intervalles);
    ConstanteInhibition& c = e.constante;
    const auto ki = [&](ModeleInhibition m, bool prime) -> std::optional<Estimation> {
        const AjustementGlobal& a = e.modeles.de(m);
        const std::optional<ConstanteKi>& k = prime ? a.kiprime : a.ki;
        if (a.etat != EtatAjustement::reussi || !k || !k->fini)
            return std::nullopt;
        return k->ki;
    };
    switch (e.classe) {
    case ClasseInhibition::competitive:
        if (const auto k = ki(ModeleInhibition::competitif, false)) {
            c.genre = GenreConstante::ki;
            c.valeur = *k;
        }
        break;
    case ClasseInhibition::noncompetitive:
        if (const auto i = demivm(e.vm, degres)) {
            c.genre = GenreConstante::demivm;
            c.valeur = *i;
        }
        break;
    case ClasseInhibition::incompetitive:
        if (const auto k = ki(ModeleInhibition::incompetitif, true)) {
            c.genre = GenreConstante::kiprime;
            c.valeur = *k;
        }
        break;
    case ClasseInhibition::mixte:
        if (const auto k = ki(ModeleInhibition::mixte, false)) {
            c.genre = GenreConstante::ki;
            c.valeur = *k;
        }
        if (const auto k = ki(ModeleInhibition::mixte, true)) {
            c.genre2 = GenreConstante::kiprime;
            c.valeur2 = *k;
        }
        break;
    case ClasseInhibition::indeterminee:
        break;
    }
    return e;
}

} // namespace orvane
