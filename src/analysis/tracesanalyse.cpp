// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesanalyse.h"

#include "analysis/textesresultats.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>

namespace orvane {

namespace {

// 160 intervals, so each curve has 161 samples with both ends included.
constexpr int pointscourbe = 160;

// For example, with xmax 8 the samples fall at 0, 0.05, … and the last one lands exactly on 8, so
// the curve reaches the right edge of the graduated axis.
std::vector<QPointF> echantillonne(double xmax, const std::function<double(double)>& f) {
    std::vector<QPointF> c;
    c.reserve(pointscourbe + 1);
    for (int i = 0; i <= pointscourbe; ++i) {
        const double x = xmax * i / pointscourbe;
        c.emplace_back(x, f(x));
    }
    return c;
}

// The axis titles stay untranslated; only titre is marked for translation, and donneestraces
// translates it.
struct Description {
    const char* titre;
    const char* titrex;
    const char* titrey;
};

// haneswoolf breaks out of the switch to the final return, which also serves any value that no
// case names.
Description description(TypeTrace t) {
    switch (t) {
    case TypeTrace::michaelis:
        return {QT_TRANSLATE_NOOP("tracesanalyse", "Michaelis-Menten : v = f(S)"), "S (g/l)",
                "v (g/l/s)"};
    case TypeTrace::lineweaverburk:
        return {QT_TRANSLATE_NOOP("tracesanalyse", "Lineweaver-Burk : 1/v = f(1/S)"), "1/S (l/g)",
                "1/v (s·l/g)"};
    case TypeTrace::eadiehofstee:
        return {QT_TRANSLATE_NOOP("tracesanalyse", "Eadie-Hofstee : v = f(v/S)"), "v/S (1/s)",
                "v (g/l/s)"};
    case TypeTrace::haneswoolf:
        break;
    }
    return {QT_TRANSLATE_NOOP("tracesanalyse", "Hanes-Woolf : S/v = f(S)"), "S (g/l)", "S/v (s)"};
}

// x is graduated from the points alone and the curves are sampled up to its graduated maximum.
// Only then are their last values added to y, so the end of each curve stays inside the plot.
DonneesTrace tracemichaelis(const Analyse& a, const QLocale& locale) {
    DonneesTrace d;
    Etendue x, y;
    for (const PointVitesse& p : a.retenus.points) {
        d.points.emplace_back(p.s, p.v);
        x.ajoute(p.s);
        y.ajoute(p.v);
    }
    d.x = graduation(x.bas, x.haut);
    const AjustementMichaelis& mm = a.michaelis;
    if (mm.etat == EtatAjustement::reussi) {
        d.courbe = echantillonne(
            d.x.max, [&](double s) { return michaelis(s, mm.Km.valeur, mm.Vm.valeur); });
        d.legende = QCoreApplication::translate("tracesanalyse", "Km = %1 g/l ; Vm = %2 g/l/s")
                        .arg(textevaleur(mm.Km, locale), textevaleur(mm.Vm, locale));
        y.ajoute(d.courbe.back().y());
    }
    const AjustementHill& h = a.hill;
    // When the Hill curve is drawn, its legend replaces the Michaelis-Menten legend set above.
    if (a.sigmoide()) {
        d.courbehill = echantillonne(
            d.x.max, [&](double s) { return hill(s, h.Vm.valeur, h.K05.valeur, h.nH.valeur); });
        y.ajoute(d.courbehill.back().y());
        d.legende = QCoreApplication::translate("tracesanalyse",
                                                "Hill (pointillés) : nH = %1 ; K0,5 = %2 g/l")
                        .arg(textevaleur(h.nH, locale), textevaleur(h.K05, locale));
    }
    d.y = graduation(y.bas, y.haut);
    return d;
}

// Points are plotted in the coordinates of linearisation l, and the same value of l indexes
// a.lineaires.
DonneesTrace tracelineaire(const Analyse& a, Linearisation l, const QLocale& locale) {
    DonneesTrace d;
    Etendue x, y;
    for (const PointVitesse& p : a.retenus.points) {
        const QPointF t = transforme(l, p);
        d.points.push_back(t);
        x.ajoute(t.x());
        y.ajoute(t.y());
    }
    const EstimationLineaire& e = a.lineaires[size_t(l)];
    d.droite = e.droite;
    if (e.droite) {
        const Droite& dr = *e.droite;
        // A line that gives no positive Km and Vm cuts the axes where they mean nothing.
        if (e.estimationvalide) {
            // The line crosses the x axis at -ordonnée/pente. For example, pente 2 and ordonnée 4
            // give -2, so the axes stretch to show both intercepts.
            x.ajouteintercept(-dr.ordonnee / dr.pente);
            y.ajouteintercept(dr.ordonnee);
        }
        d.legende =
            QCoreApplication::translate("tracesanalyse", "pente %1 ; ordonnée à l'origine %2")
                .arg(textenombre(dr.pente, 4, locale), textenombre(dr.ordonnee, 4, locale));
    }
    // The line runs across the whole plot; beyond an intercept it leaves through the x axis.
    d.x = graduation(x.bas, x.haut);
    d.y = graduation(y.bas, y.haut);
    // The segment is computed after both graduations because it is clipped to their bounds.
    if (d.droite)
        d.segment = segmentvisible(*d.droite, d.x, d.y);
    return d;
}

} // namespace

// a and b are the x values where the line meets y.min and y.max, and the visible span is where
// that interval overlaps [x.min, x.max]. For example, pente 2, ordonnée 0, x and y both 0 to 10
// give a = 0 and b = 5, so the segment runs from x 0 to 5. A horizontal line is visible only when
// its ordinate lies within the y range.
std::optional<QLineF> segmentvisible(const Droite& d, const Graduation& x, const Graduation& y) {
    double gauche = x.min, droite = x.max;
    if (d.pente != 0) {
        const double a = (y.min - d.ordonnee) / d.pente;
        const double b = (y.max - d.ordonnee) / d.pente;
        gauche = std::max(gauche, std::min(a, b));
        droite = std::min(droite, std::max(a, b));
    } else if (d.ordonnee < y.min || d.ordonnee > y.max) {
        return std::nullopt;
    }
    // The clamps keep rounding in the intersection from putting an end slightly outside the y
    // bounds.
    const QLineF l(gauche, std::clamp(d.en(gauche), y.min, y.max), droite,
                   std::clamp(d.en(droite), y.min, y.max));
    // gauche > droite means the line misses the box. The negated test also rejects a NaN bound.
    if (!(gauche <= droite) || !std::isfinite(l.x1()) || !std::isfinite(l.y1()) ||
        !std::isfinite(l.x2()) || !std::isfinite(l.y2()))
        return std::nullopt;
    return l;
}

std::vector<double> Graduation::valeurs() const {
    std::vector<double> v;
    const double n = std::round((max - min) / pas);
    // More than 100 ticks, or a NaN count, gives no ticks at all.
    if (!(n >= 0 && n <= 100))
        return v;
    // Whole multiples of the step: the tick at the origin is exactly zero.
    const double premier = std::round(min / pas);
    for (int i = 0; i <= int(n); ++i)
        v.push_back((premier + i) * pas);
    return v;
}

QString Graduation::etiquette(double valeur, const QLocale& locale) const {
    // The value, the step and the larger bound are all divided by 10^puissance, so the labels
    // match the ×10^n factor written on the axis title.
    const double echelle = std::pow(10.0, puissance);
    return texteechelle(valeur / echelle, pas / echelle,
                        std::max(std::abs(min), std::abs(max)) / echelle, locale);
}

QString Graduation::facteur() const {
    return puissance == 0 ? QString() : QStringLiteral(" ×") + textepuissance(puissance);
}

// Infinite, reversed, zero or out-of-range bounds give a default Graduation.
Graduation graduation(double bas, double haut) {
    // Within these magnitudes the step, the bounds and their ratios are ordinary doubles.
    constexpr double plafond = 1e300;
    constexpr double plancher = 1e-300;
    if (!std::isfinite(bas) || !std::isfinite(haut) || haut < bas)
        return {};
    // A spread that is almost nil is widened to reach zero. For example, points all at 3 give 0 to
    // 3, while points all at 0 end up with etendue 0 and no graduation.
    if (haut - bas <= std::max(std::abs(bas), std::abs(haut)) * 1e-9) {
        bas = std::min(bas, 0.0);
        haut = std::max(haut, 0.0);
    }
    const double etendue = std::max(std::abs(bas), std::abs(haut));
    if (!(etendue >= plancher && etendue <= plafond))
        return {};
    // The step is chosen for about five intervals: 1, 2 or 5 times the power of ten at or below
    // brut, else 10 times it. For example, 0 to 3.2 gives brut 0.64, puissance 0.1, 0.5 too small,
    // so pas is 1.0, with min 0 and max 4.
    const double brut = (haut - bas) / 5;
    const double puissance = std::pow(10, std::floor(std::log10(brut)));
    double pas = 10 * puissance;
    for (double m : {1.0, 2.0, 5.0})
        if (m * puissance >= brut * (1 - 1e-9)) {
            pas = m * puissance;
            break;
        }
    Graduation g;
    g.pas = pas;
    // The 1e-9 keeps float error from adding a step, as when 0.3/0.1 evaluates just below 3.
    g.min = std::floor(bas / pas + 1e-9) * pas;
    g.max = std::ceil(haut / pas - 1e-9) * pas;
    // For example, pas 0.2 gives log10 -0.7, floor -1, so one decimal.
    g.decimales = std::max(0, int(-std::floor(std::log10(pas) + 1e-9)));
    const int ordre = int(std::floor(std::log10(std::max(std::abs(g.min), std::abs(g.max)))));
    // Labels up to 0,0012 or 9000 are written plainly.
    if (ordre < -3 || ordre > 3)
        g.puissance = ordre;
    return g;
}

std::array<DonneesTrace, nbtraces> donneestraces(const Analyse& a, const QLocale& locale) {
    std::array<DonneesTrace, nbtraces> d{tracemichaelis(a, locale),
                                         tracelineaire(a, Linearisation::lineweaverburk, locale),
                                         tracelineaire(a, Linearisation::eadiehofstee, locale),
                                         tracelineaire(a, Linearisation::haneswoolf, locale)};
    // The array order above must match the TypeTrace values, since each entry's type is set from
    // its index. Titles get their ×10^n factor only after each graduation is known.
    for (int t = 0; t < nbtraces; ++t) {
        d[size_t(t)].type = TypeTrace(t);
        const Description desc = description(TypeTrace(t));
        d[size_t(t)].titre = QCoreApplication::translate("tracesanalyse", desc.titre);
        d[size_t(t)].titrex = QString::fromUtf8(desc.titrex) + d[size_t(t)].x.facteur();
        d[size_t(t)].titrey = QString::fromUtf8(desc.titrey) + d[size_t(t)].y.facteur();
    }
    return d;
}

QString textepoint(TypeTrace type, const PointVitesse& p, const QLocale& locale) {
    const QString mesure = QCoreApplication::translate("tracesanalyse", "S = %1 g/l ; v = %2 g/l/s")
                               .arg(textenombre(p.s, 4, locale), textenombre(p.v, 4, locale));
    if (type == TypeTrace::michaelis)
        return mesure;
    const Description d = description(type);
    // The linearised plots must follow michaelis in the same order as Linearisation, so that type
    // 1 maps to linearisation 0.
    const QPointF t = transforme(Linearisation(int(type) - 1), p);
    // The quantity's name is the first word of the axis title, for example "1/S" from "1/S (l/g)".
    const auto nom = [](const char* titre) {
        return QString::fromUtf8(titre).section(QLatin1Char(' '), 0, 0);
    };
    return QCoreApplication::translate("tracesanalyse", "%1 = %2 ; %3 = %4 (%5)")
        .arg(nom(d.titrex), textenombre(t.x(), 4, locale), nom(d.titrey),
             textenombre(t.y(), 4, locale), mesure);
}

} // namespace orvane
