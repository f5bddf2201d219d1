// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvbalayages.h"

#include "analysis/champsanalyse.h"
#include "analysis/textesbalayages.h"
#include "files/encodage.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Turns a flag into the "oui" or "non" cell that fills the Pic and Arrhenius columns of the point
// tables.
QByteArray oui(bool b) {
    return champanalyse(b ? "oui" : "non");
}

// A point belongs to the peak only when the fit succeeded and its index lies in the closed range
// premier to dernier: with premier 2 and dernier 5, points 2 through 5 read oui. A failed fit
// marks no point, whatever its bounds hold.
bool danspic(const AjustementPic& a, size_t i) {
    return a.etat == EtatAjustement::reussi && int(i) >= a.premier && int(i) <= a.dernier;
}

// Writes two opening lines, the title beside the source and then the point count, followed by an
// empty line that parts them from the point table.
QByteArray entete(const char* titre, const QString& source, size_t points) {
    return lignechamps({champanalyse(titre), champtexte(source)}) +
           lignechamps({champanalyse("Points"), champmesure(double(points))}) + finligne;
}

// Writes an empty line, then the header of the results table. Every row from lignevaleur and
// ligneestimation goes under these six columns, with the fit's name first.
QByteArray enteteresultats() {
    return finligne + lignechamps({champanalyse("Ajustement"), champanalyse("Paramètre"),
                                   champanalyse("Valeur"), champanalyse("Erreur type"),
                                   champanalyse("IC 95 % bas"), champanalyse("IC 95 % haut")});
}

// The peak's optimum or plateau, its height, or why it gives none.
QByteArray pic(const AjustementPic& a, double fraction, const char* unite) {
    const char* nom = "Pic (ajustement non linéaire)";
    // A failed fit writes a single row with the failure text for a file reader and no value. The
    // fraction is passed on only to build that text.
    if (a.etat != EtatAjustement::reussi)
        return lignechamps(
            {champanalyse(nom), champtexte(texteechecpic(a, fraction, Lecteur::fichier))});
    // The unit is appended to each position label: " (°C)" gives "Optimum (°C)", while the pH
    // export passes an empty unit and gets the bare label.
    const QByteArray u = QByteArray(unite);
    QByteArray o;
    // A flat top is tested first. Its bounds go out as plain values. A plateau's bounds and a
    // single optimum go out as estimates, with their standard error and interval.
    if (a.plat) {
        o += lignevaleur(nom, ("Sommet plat, début" + u).constData(), a.plat->debut);
        o += lignevaleur(nom, ("Sommet plat, fin" + u).constData(), a.plat->fin);
    } else if (a.plateau()) {
        o += ligneestimation(nom, ("Début du plateau" + u).constData(), a.debut);
        o += ligneestimation(nom, ("Fin du plateau" + u).constData(), *a.fin);
    } else {
        o += ligneestimation(nom, ("Optimum" + u).constData(), a.debut);
    }
    o += ligneestimation(nom, "Hauteur (g/l/s)", a.hauteur);
    o += lignevaleur(nom, "Écart-type résiduel (g/l/s)", a.ecarttype);
    return o;
}

} // namespace

QByteArray csvtemperature(const AnalyseTemperature& a, const QString& source) {
    QByteArray o = entete("Analyse d'un balayage de température", source, a.points.size());
    o += lignechamps({champanalyse("Température (°C)"), champanalyse("Vitesse (g/l/s)"),
                      champanalyse("Pic"), champanalyse("Arrhenius"), champanalyse("1/T (1/K)"),
                      champanalyse("ln v")});
    const Arrhenius& r = a.arrhenius;
    for (size_t i = 0; i < a.points.size(); ++i) {
        const PointBalayage& p = a.points[i];
        // A point reads oui for Arrhenius when its index is listed among the points used or among
        // those set aside as non-positive.
        const bool arrhenius = std::count(r.utilises.begin(), r.utilises.end(), int(i)) > 0 ||
                               std::count(r.nonpositifs.begin(), r.nonpositifs.end(), int(i)) > 0;
        // Each row also carries 1/T in kelvin and ln v. The ln v cell is left empty for a velocity
        // of zero or below, where the logarithm is undefined.
        o += lignechamps({champmesure(p.x), champmesure(p.v), oui(danspic(a.pic, i)),
                          oui(arrhenius), champmesure(1 / (p.x + zeroabsolu)),
                          p.v > 0 ? champmesure(std::log(p.v)) : QByteArray()});
    }
    o += enteteresultats();
    o += pic(a.pic, fractionpictemperature, " (°C)");
    const char* nom = "Arrhenius (ln v = f(1/T))";
    // Too few points end the export with one row, after the peak rows have been written.
    if (!r.valide()) {
        o += lignechamps({champanalyse(nom), champanalyse("Trop peu de points")});
        return o;
    }
    o += lignevaleur(nom, "De (°C)", r.tbas);
    o += lignevaleur(nom, "À (°C)", r.thaut);
    // When the range is known but no line is determined, the range rows stay and the failure text
    // follows them. Ea, Q10 and R² are then left out.
    if (!r.determinee()) {
        o += lignechamps({champanalyse(nom), champtexte(texteechecarrhenius(r, Lecteur::fichier))});
        return o;
    }
    o += ligneestimation(nom, "Ea (kJ/mol)", r.Ea);
    o += ligneestimation(nom, "Q10", r.Q10);
    o += lignevaleur(nom, "R²", r.droite.r2);
    return o;
}

// Uses the temperature layout without the Arrhenius columns.
QByteArray csvph(const AnalysePh& a, const QString& source) {
    QByteArray o = entete("Analyse d'un balayage de pH", source, a.points.size());
    o += lignechamps({champanalyse("pH"), champanalyse("Vitesse (g/l/s)"), champanalyse("Pic")});
    for (size_t i = 0; i < a.points.size(); ++i)
        o += lignechamps(
            {champmesure(a.points[i].x), champmesure(a.points[i].v), oui(danspic(a.pic, i))});
    o += enteteresultats();
    o += pic(a.pic, fractionpicph, "");
    // The half-maximum range is written only when it was found, as two plain values after the peak
    // rows.
    if (a.demiactivite) {
        o += lignevaleur("Moitié du maximum", "De pH", a.demiactivite->min);
        o += lignevaleur("Moitié du maximum", "À pH", a.demiactivite->max);
    }
    return o;
}

QByteArray csvenzyme(const AnalyseEnzyme& a, const QString& source) {
    QByteArray o = entete("Analyse d'un balayage d'enzyme", source, a.points.size());
    o += lignechamps({champanalyse("Enzyme (UA)"), champanalyse("Vitesse (g/l/s)"),
                      champanalyse("Résidu (g/l/s)")});
    // The residual cell is empty for any point beyond the residual list. When the line could not
    // be fitted, ajustedroite returns no residuals at all.
    for (size_t i = 0; i < a.points.size(); ++i)
        o += lignechamps(
            {champmesure(a.points[i].x), champmesure(a.points[i].v),
             i < a.droite.residus.size() ? champmesure(a.droite.residus[i]) : QByteArray()});
    o += enteteresultats();
    const char* nom = "Droite";
    // An invalid line ends the export after the table header, so the runs test and the verdict are
    // not written.
    if (!a.droite.valide) {
        o += lignechamps({champanalyse(nom), champanalyse("Trop peu de points")});
        return o;
    }
    o += ligneestimation(nom, "Pente (g/l/s par UA)", a.droite.pente);
    o += ligneestimation(nom, "Ordonnée à l'origine (g/l/s)", a.droite.ordonnee);
    o += lignevaleur(nom, "R²", a.droite.r2);
    o += lignevaleur("Test des suites", "Suites", a.suites.suites);
    o += lignevaleur("Test des suites", "p", a.suites.p);
    // The verdict word comes from proportionnelle(); the criterion it applies belongs to
    // AnalyseEnzyme.
    o += lignechamps(
        {champanalyse("Verdict"),
         champanalyse(a.proportionnelle() ? "proportionnelle" : "non proportionnelle")});
    return o;
}

} // namespace orvane
