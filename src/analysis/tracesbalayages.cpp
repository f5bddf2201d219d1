// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesbalayages.h"

#include "analysis/nombreslisibles.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The fitted peak is sampled at pointscourbe + 1 evenly spaced abscissas, both ends included, so
// 161 points.
constexpr int pointscourbe = 160;
// The Arrhenius plot shows, in grey, the rising limb's points down to this share of the top:
// lower, the logarithm of a velocity lost in the noise would stretch the axis.
constexpr double fractiongris = 0.05;

// Unlike Etendue, these bounds start empty and cover only the values actually added, so a plot
// includes its origin only when 0 is added explicitly. Values that are not finite are ignored, and
// `vide` stays true until a finite value arrives.
struct Bornes {
    double bas = 0;
    double haut = 0;
    bool vide = true;
    void ajoute(double v) {
        if (!std::isfinite(v))
            return;
        // The first finite value sets both bounds; later ones only widen them.
        bas = vide ? v : std::min(bas, v);
        haut = vide ? v : std::max(haut, v);
        vide = false;
    }
};

// The same velocity title for every sweep; it is not passed through translation.
const char* titrevitesse = "v (g/l/s)";

// A sweep's points on axes from zero, titled.
// `titre` and `titrex` are marked for translation in this file's context.
DonneesTrace tracepoints(const std::vector<PointBalayage>& points, const char* titre,
                         const char* titrex) {
    // Adding 0 to both axes before the points makes every sweep plot start from the origin. A
    // point that is not finite is still drawn but leaves the bounds alone.
    DonneesTrace d;
    d.titre = QCoreApplication::translate("tracesbalayages", titre);
    Bornes x, y;
    x.ajoute(0);
    y.ajoute(0);
    for (const PointBalayage& p : points) {
        d.points.emplace_back(p.x, p.v);
        x.ajoute(p.x);
        y.ajoute(p.v);
    }
    d.x = graduation(x.bas, x.haut);
    d.y = graduation(y.bas, y.haut);
    // The axis titles are built after the graduations, because facteur() depends on the power of
    // ten that graduation() chose.
    d.titrex = QCoreApplication::translate("tracesbalayages", titrex) + d.x.facteur();
    d.titrey = QString::fromUtf8(titrevitesse) + d.y.facteur();
    return d;
}

// The fitted peak over the span of the points the fit took.
void ajoutepic(DonneesTrace& d, const std::vector<PointBalayage>& points, const AjustementPic& a) {
    // Without a successful fit there is no curve. Otherwise `premier` and `dernier` must index
    // `points`. The curve then runs from the first used point's x to the last's: with 20 and 60, i
    // = 80 gives x = 40.
    if (a.etat != EtatAjustement::reussi)
        return;
    const double de = points[size_t(a.premier)].x, jusque = points[size_t(a.dernier)].x;
    for (int i = 0; i <= pointscourbe; ++i) {
        const double x = de + (jusque - de) * i / pointscourbe;
        d.courbe.emplace_back(x, a.pic.en(x));
    }
}

// Empty when the fit failed. `avant` and `apres` wrap each value, so the pH page gives "optimum pH
// 7,2" and the temperature page "optimum 37 °C".
QString texteoptimum(const AjustementPic& a, const char* avant, const char* apres,
                     const QLocale& locale) {
    if (a.etat != EtatAjustement::reussi)
        return {};
    const auto t = [&](const Estimation& e) {
        // Each estimate shows as many digits as its standard error supports.
        return textenombre(e.valeur, chiffresselonerreur(e.valeur, e.erreurtype), locale);
    };
    // A flat top is tested first, so it wins over a plateau. Its ends carry no error and take
    // three digits.
    if (a.plat)
        return QCoreApplication::translate("tracesbalayages", "sommet plat de %1%2 à %3%4")
            .arg(QString::fromUtf8(avant), textenombre(a.plat->debut, 3, locale),
                 textenombre(a.plat->fin, 3, locale), QString::fromUtf8(apres));
    if (a.plateau())
        return QCoreApplication::translate("tracesbalayages", "plateau de %1%2 à %3%4")
            .arg(QString::fromUtf8(avant), t(a.debut), t(*a.fin), QString::fromUtf8(apres));
    return QCoreApplication::translate("tracesbalayages", "optimum %1%2%3")
        .arg(QString::fromUtf8(avant), t(a.debut), QString::fromUtf8(apres));
}

// A narrow range of temperatures spans 1/T over a few millionths near 0,0036: written plainly,
// its labels would outgrow their room and run into each other at the axis' ends. They then
// leave the power of ten to the axis title, as very small or large numbers do.
Graduation lisible(Graduation g) {
    // Only a plain graduation is checked. Labels are measured in the C locale. If any label is
    // longer than longueurmaxetiquette, the power becomes the floor of log10 of the larger bound's
    // magnitude: for 0,0036 that is floor(-2,44) = -3.
    for (double v : g.valeurs())
        if (g.puissance == 0 && g.etiquette(v, QLocale::c()).size() > longueurmaxetiquette) {
            g.puissance = int(std::floor(std::log10(std::max(std::abs(g.min), std::abs(g.max)))));
            break;
        }
    return g;
}

// The x coordinate is 1/T in kelvins, since the Celsius sweep value is shifted by zeroabsolu, and
// the y coordinate is ln v. Blue points are those the Arrhenius fit used. Grey points appear only
// when the peak fit succeeded: unused points below the peak's start whose velocity is at least
// fractiongris of the peak height.
DonneesTrace tracearrhenius(const AnalyseTemperature& a, const QLocale& locale) {
    DonneesTrace d;
    d.titre = QCoreApplication::translate("tracesbalayages", "Arrhenius : ln v = f(1/T)");
    Bornes x, y;
    const auto place = [&](const PointBalayage& p) {
        const QPointF q(1 / (p.x + zeroabsolu), std::log(p.v));
        x.ajoute(q.x());
        y.ajoute(q.y());
        return q;
    };
    const Arrhenius& r = a.arrhenius;
    for (int i : r.utilises)
        d.points.push_back(place(a.points[size_t(i)]));
    if (a.pic.etat == EtatAjustement::reussi)
        for (size_t i = 0; i < a.points.size(); ++i) {
            const PointBalayage& p = a.points[i];
            // A linear search through the used indices, for each point.
            const bool utilise =
                std::find(r.utilises.begin(), r.utilises.end(), int(i)) != r.utilises.end();
            if (!utilise && p.x < a.pic.pic.debut && p.v >= fractiongris * a.pic.pic.hauteur)
                d.pointsecartes.push_back(place(p));
        }
    // With no finite point, the x axis spans 1/T from 40 °C down to 0 °C, so the plot still has a
    // sensible frame.
    if (x.vide) {
        x.ajoute(1 / (zeroabsolu + 40));
        x.ajoute(1 / zeroabsolu);
        y.ajoute(0);
    }
    d.x = lisible(graduation(x.bas, x.haut));
    d.y = lisible(graduation(y.bas, y.haut));
    // The line is clipped to the graduations, so it can only be placed once they are set.
    if (r.determinee()) {
        d.droite = Droite{r.droite.pente.valeur, r.droite.ordonnee.valeur};
        d.segment = segmentvisible(*d.droite, d.x, d.y);
        d.legende = QCoreApplication::translate("tracesbalayages",
                                                "Ea = %1 kJ/mol ; points de la droite en bleu")
                        .arg(textenombre(r.Ea.valeur, 3, locale));
    }
    d.titrex = QStringLiteral("1/T (1/K)") + d.x.facteur();
    d.titrey = QStringLiteral("ln v") + d.y.facteur();
    return d;
}

} // namespace

// Two plots, in this order: the sweep with its peak, then Arrhenius. The legend is empty when the
// peak fit failed.
std::vector<DonneesTrace> tracestemperature(const AnalyseTemperature& a, const QLocale& locale) {
    DonneesTrace d = tracepoints(
        a.points, QT_TRANSLATE_NOOP("tracesbalayages", "Vitesse initiale = f(température)"),
        "T (°C)");
    ajoutepic(d, a.points, a.pic);
    d.legende = texteoptimum(a.pic, "", " °C", locale);
    return {d, tracearrhenius(a, locale)};
}

std::vector<DonneesTrace> tracesph(const AnalysePh& a, const QLocale& locale) {
    DonneesTrace d = tracepoints(
        a.points, QT_TRANSLATE_NOOP("tracesbalayages", "Vitesse initiale = f(pH)"), "pH");
    ajoutepic(d, a.points, a.pic);
    d.legende = texteoptimum(a.pic, "pH ", "", locale);
    if (a.demiactivite)
        d.legende +=
            QCoreApplication::translate("tracesbalayages", " ; moitié du maximum de %1 à %2")
                .arg(textenombre(a.demiactivite->min, 3, locale),
                     textenombre(a.demiactivite->max, 3, locale));
    return {d};
}

// The segment uses the graduations that tracepoints already computed from the points alone. The x
// title is only marked here and is translated inside tracepoints.
std::vector<DonneesTrace> tracesenzyme(const AnalyseEnzyme& a, const QLocale& locale) {
    DonneesTrace d =
        tracepoints(a.points, QT_TRANSLATE_NOOP("tracesbalayages", "Vitesse initiale = f(enzyme)"),
                    QT_TRANSLATE_NOOP("tracesbalayages", "Enzyme (UA)"));
    if (a.droite.valide) {
        d.droite = Droite{a.droite.pente.valeur, a.droite.ordonnee.valeur};
        d.segment = segmentvisible(*d.droite, d.x, d.y);
        d.legende =
            QCoreApplication::translate("tracesbalayages", "pente %1 ; ordonnée à l'origine %2")
                .arg(textenombre(a.droite.pente.valeur, 4, locale),
                     textenombre(a.droite.ordonnee.valeur, 4, locale));
    }
    return {d};
}

// Any mode other than temperature or pH falls through to the enzyme read-out.
QString textepointbalayage(ModeRepresentation mode, const PointBalayage& p, const QLocale& locale) {
    // The factor as swept or typed, the velocity as the substrate page writes it.
    const QString x = locale.toString(p.x);
    const QString v = textenombre(p.v, 4, locale);
    switch (mode) {
    case ModeRepresentation::vitessetemperature:
        return QCoreApplication::translate("tracesbalayages", "T = %1 °C ; v = %2 g/l/s").arg(x, v);
    case ModeRepresentation::vitesseph:
        return QCoreApplication::translate("tracesbalayages", "pH = %1 ; v = %2 g/l/s").arg(x, v);
    default:
        break;
    }
    return QCoreApplication::translate("tracesbalayages", "Enzyme = %1 UA ; v = %2 g/l/s")
        .arg(x, v);
}

} // namespace orvane
