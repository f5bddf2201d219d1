// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesinhibition.h"

#include "analysis/textesinhibition.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace orvane {

namespace {

// Lines drawn from one model cross at one point to rounding; lines fitted apart never do.
constexpr double toleranceconcours = 1e-9;

// The apparent Km and Vm a global model gives at a quantity.
struct Apparentes {
    // The apparent Km and Vm at one inhibitor quantity.
    double km, vm;
};
// Km_app = Km·(1 + i·k)/(1 + i·k′) and Vm_app = Vm/(1 + i·k′), with an absent constant taken as 0.
// For example, Km 2, Vm 10, k 0,5, no k′ and i = 4 give fa = 3, fb = 1, Km_app 6 and Vm_app 10.
// Without a successful fit there is no result.
std::optional<Apparentes> apparentes(const AjustementGlobal& a, double i) {
    if (a.etat != EtatAjustement::reussi)
        return std::nullopt;
    const double k = a.ki ? a.ki->force.valeur : 0;
    const double kp = a.kiprime ? a.kiprime->force.valeur : 0;
    const double fa = 1 + i * k;
    const double fb = 1 + i * kp;
    return Apparentes{a.Km.valeur * fa / fb, a.Vm.valeur / fb};
}

// Each quantity's apparent constants: the chosen model's, or its own curve's.
std::vector<std::optional<Apparentes>> constantesniveaux(const EtudeInhibition& e,
                                                         const AjustementGlobal* modele) {
    // Exactly one entry per level, in the levels' order, so index n lines up with e.niveaux[n] in
    // the callers.
    std::vector<std::optional<Apparentes>> c;
    for (const NiveauInhibition& n : e.niveaux) {
        if (modele)
            c.push_back(apparentes(*modele, n.quantite));
        else if (n.michaelis.etat == EtatAjustement::reussi)
            c.push_back(Apparentes{n.michaelis.Km.valeur, n.michaelis.Vm.valeur});
        else
            c.push_back(std::nullopt);
    }
    return c;
}

// Null when the verdict names no model or that model's fit did not succeed. Otherwise it points
// into `e`, which must outlive it.
const AjustementGlobal* modelechoisi(const EtudeInhibition& e) {
    const auto m = modeleduverdict(e.classe);
    if (!m || e.modeles.de(*m).etat != EtatAjustement::reussi)
        return nullptr;
    return &e.modeles.de(*m);
}

QString legendedroites(const AjustementGlobal* modele) {
    return modele ? QCoreApplication::translate("tracesinhibition", "Droites : modèle %1")
                        .arg(textemodele(modele->modele).toLower())
                  : QCoreApplication::translate("tracesinhibition",
                                                "Droites : courbe de chaque quantité");
}

// Where every line crosses the others, when they share one point: the crossing the linearised
// plots are read for (on the y axis for a competitive inhibitor, on the x axis for a
// non-competitive one). None for parallel lines or lines that merely cross by pairs.
std::optional<QPointF> pointcommun(const std::vector<std::optional<Droite>>& droites,
                                   double echelley) {
    // Absent lines are dropped first. Fewer than two remaining lines have no common point.
    std::vector<Droite> d;
    for (const std::optional<Droite>& droite : droites)
        if (droite)
            d.push_back(*droite);
    if (d.size() < 2)
        return std::nullopt;
    // The two most different slopes place the point best.
    const auto [a, b] = std::minmax_element(
        d.begin(), d.end(), [](const Droite& u, const Droite& v) { return u.pente < v.pente; });
    // The slope gap is compared relative to the slopes. Slopes 2 and 2 + 1e-10 differ by less than
    // 2e-9 and count as parallel. Written as a negation, the test also rejects NaN.
    const double ecart = b->pente - a->pente;
    if (!(ecart > toleranceconcours * std::max(std::abs(a->pente), std::abs(b->pente))))
        return std::nullopt;
    // From a·x + b_a = a′·x + b_b comes x = (b_a − b_b)/(a′ − a). For y = x + 3 and y = 3x + 1, x
    // = 2/2 = 1 and y = 4.
    const double x = (a->ordonnee - b->ordonnee) / ecart;
    const double y = a->en(x);
    // Every line must pass within the tolerance times the points' y span. A NaN fails this, so it
    // gives no common point.
    for (const Droite& droite : d)
        if (!(std::abs(droite.en(x) - y) <= toleranceconcours * echelley))
            return std::nullopt;
    return QPointF(x, y);
}

// The axes from the origin over the points, and to the lines' common point unless it would
// crowd the points into a corner.
void graduations(DonneesTrace& d, Etendue x, Etendue y,
                 const std::vector<std::optional<Droite>>& droites) {
    // The common point is tried on copies of the spans. ajouteintercept only adds a coordinate
    // within interceptmax times the span. Unless both coordinates end up inside, the spans keep
    // only the points.
    if (const auto c = pointcommun(droites, y.haut - y.bas)) {
        Etendue cx = x, cy = y;
        cx.ajouteintercept(c->x());
        cy.ajouteintercept(c->y());
        if (cx.bas <= c->x() && c->x() <= cx.haut && cy.bas <= c->y() && c->y() <= cy.haut) {
            x = cx;
            y = cy;
        }
    }
    // Segment n goes to series n. Both callers push exactly one series per entry of `droites`,
    // keeping the two vectors aligned.
    d.x = graduation(x.bas, x.haut);
    d.y = graduation(y.bas, y.haut);
    for (size_t n = 0; n < droites.size(); ++n)
        if (droites[n])
            d.series[n].segment = segmentvisible(*droites[n], d.x, d.y);
}

// Each level gives a series of (1/S, 1/v) points in its rank's colour. Its line has slope Km/Vm
// and intercept 1/Vm: Km 2 and Vm 10 give slope 0,2 and intercept 0,1.
DonneesTrace lineweaverburk(const EtudeInhibition& e, const AjustementGlobal* modele) {
    DonneesTrace d;
    Etendue x, y;
    std::vector<std::optional<Droite>> droites;
    const auto c = constantesniveaux(e, modele);
    for (size_t n = 0; n < e.niveaux.size(); ++n) {
        SerieTrace s;
        s.couleur = int(n);
        for (const PointVitesse& p : e.niveaux[n].retenus.points) {
            s.points.emplace_back(1 / p.s, 1 / p.v);
            x.ajoute(1 / p.s);
            y.ajoute(1 / p.v);
        }
        d.series.push_back(std::move(s));
        // A level without constants still gets its series, with an empty line, so the indices stay
        // aligned.
        if (c[n])
            droites.push_back(Droite{c[n]->km / c[n]->vm, 1 / c[n]->vm});
        else
            droites.push_back(std::nullopt);
    }
    graduations(d, x, y, droites);
    d.legende = legendedroites(modele);
    return d;
}

// Dixon (1/v) or Cornish-Bowden (S/v) against the quantity, a series per substrate of the tubes.
DonneesTrace parsubstrat(const EtudeInhibition& e, const AjustementGlobal* modele, bool dixon) {
    // Points are grouped by their exact substrate value as a map key. Series therefore come in
    // rising S, and substrate values that differ only by rounding make separate series.
    DonneesTrace d;
    Etendue x, y;
    std::map<double, std::vector<QPointF>> parsubstrat;
    for (const NiveauInhibition& n : e.niveaux)
        for (const PointVitesse& p : n.retenus.points) {
            const QPointF pt(n.quantite, dixon ? 1 / p.v : p.s / p.v);
            parsubstrat[p.s].push_back(pt);
            x.ajoute(pt.x());
            y.ajoute(pt.y());
        }
    std::vector<std::optional<Droite>> droites;
    int rang = 0;
    for (auto& [s, points] : parsubstrat) {
        SerieTrace serie;
        serie.couleur = rang++;
        // The model's 1/v = (Km a + S b) / (Vm S), S/v = (Km a + S b) / Vm: straight in i.
        std::optional<Droite> droite;
        // Here `a0` only checks that the model's fit succeeded. Dixon's slope is (Km·k +
        // S·k′)/(Vm·S) and its intercept is (Km + S)/(Vm·S); Cornish-Bowden's are the same times
        // S. For example, Km 2, Vm 10, k 0,5, k′ 0 and S 4 give Dixon slope 0,025 and intercept
        // 0,15.
        if (modele) {
            const auto a0 = apparentes(*modele, 0);
            const double k = modele->ki ? modele->ki->force.valeur : 0;
            const double kp = modele->kiprime ? modele->kiprime->force.valeur : 0;
            const double km = modele->Km.valeur, vm = modele->Vm.valeur;
            const double facteur = dixon ? 1 / (vm * s) : 1 / vm;
            if (a0)
                droite = Droite{(km * k + s * kp) * facteur, (km + s) * facteur};
        } else {
            droite = regression(points);
        }
        droites.push_back(droite);
        // The points are moved only after the regression has read them.
        serie.points = std::move(points);
        d.series.push_back(std::move(serie));
    }
    graduations(d, x, y, droites);
    d.legende = modele ? legendedroites(modele)
                       : QCoreApplication::translate("tracesinhibition",
                                                     "Droites : points de chaque substrat");
    return d;
}

// The y span covers each estimate and its interval ends, non-finite ones ignored. Bars are drawn
// only where both ends are finite, clamped to the axis so they never run past it.
DonneesTrace replot(const Replot& r, ConstanteApparente c, const QLocale& locale) {
    DonneesTrace d;
    Etendue x, y;
    for (size_t n = 0; n < r.quantites.size(); ++n) {
        const Estimation& v = r.valeurs[n];
        d.points.emplace_back(r.quantites[n], v.valeur);
        x.ajoute(r.quantites[n]);
        y.ajoute(v.valeur);
        y.ajoute(v.bas);
        y.ajoute(v.haut);
    }
    d.x = graduation(x.bas, x.haut);
    d.y = graduation(y.bas, y.haut);
    for (size_t n = 0; n < r.quantites.size(); ++n) {
        const Estimation& v = r.valeurs[n];
        const double i = r.quantites[n];
        if (std::isfinite(v.bas) && std::isfinite(v.haut))
            d.barres.emplace_back(i, std::clamp(v.bas, d.y.min, d.y.max), i,
                                  std::clamp(v.haut, d.y.min, d.y.max));
    }
    if (r.droitevalide) {
        d.droite = Droite{r.pente.valeur, r.ordonnee.valeur};
        d.segment = segmentvisible(*d.droite, d.x, d.y);
    }
    d.legende = textepente(r, c, locale);
    return d;
}

// Titles per plot. The x titles are not translated.
struct Description {
    const char* titre;
    const char* titrex;
    const char* titrey;
};
// Must follow the TraceInhibition order in which tracesinhibition builds its array.
constexpr std::array<Description, nbtracesinhibition> descriptions{{
    {QT_TRANSLATE_NOOP("tracesinhibition", "Lineweaver-Burk : 1/v = f(1/S)"), "1/S (l/g)",
     "1/v (s·l/g)"},
    {QT_TRANSLATE_NOOP("tracesinhibition", "Dixon : 1/v = f(I)"), "I", "1/v (s·l/g)"},
    {QT_TRANSLATE_NOOP("tracesinhibition", "Cornish-Bowden : S/v = f(I)"), "I", "S/v (s)"},
    {QT_TRANSLATE_NOOP("tracesinhibition", "Km apparent = f(I)"), "I",
     QT_TRANSLATE_NOOP("tracesinhibition", "Km app. (g/l)")},
    {QT_TRANSLATE_NOOP("tracesinhibition", "Vm apparente = f(I)"), "I",
     QT_TRANSLATE_NOOP("tracesinhibition", "Vm app. (g/l/s)")},
}};

} // namespace

std::optional<ModeleInhibition> modeleduverdict(ClasseInhibition c) {
    switch (c) {
    case ClasseInhibition::competitive:
        return ModeleInhibition::competitif;
    case ClasseInhibition::noncompetitive:
        return ModeleInhibition::noncompetitif;
    case ClasseInhibition::incompetitive:
        return ModeleInhibition::incompetitif;
    case ClasseInhibition::mixte:
        return ModeleInhibition::mixte;
    // An undetermined class names no model, so the plots fall back on each level's own curve.
    case ClasseInhibition::indeterminee:
        break;
    }
    return std::nullopt;
}

std::array<DonneesTrace, nbtracesinhibition> tracesinhibition(const EtudeInhibition& e,
                                                              const QLocale& locale) {
    // One model choice is shared by the Lineweaver-Burk, Dixon and Cornish-Bowden plots.
    const AjustementGlobal* modele = modelechoisi(e);
    std::array<DonneesTrace, nbtracesinhibition> d{
        lineweaverburk(e, modele), parsubstrat(e, modele, true), parsubstrat(e, modele, false),
        replot(e.km, ConstanteApparente::km, locale), replot(e.vm, ConstanteApparente::vm, locale)};
    // Titles come last, since each power-of-ten suffix depends on that plot's graduation.
    for (size_t t = 0; t < d.size(); ++t) {
        d[t].titre = QCoreApplication::translate("tracesinhibition", descriptions[t].titre);
        d[t].titrex = QString::fromUtf8(descriptions[t].titrex) + d[t].x.facteur();
        d[t].titrey = QCoreApplication::translate("tracesinhibition", descriptions[t].titrey) +
                      d[t].y.facteur();
    }
    return d;
}

} // namespace orvane
