// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/champsanalyse.h"

#include "files/encodage.h"

#include <cmath>
#include <limits>

namespace orvane {

namespace {

QByteArray limite(double valeur, bool ouverte) {
    return ouverte ? champanalyse("ouvert") : champmesure(valeur);
}

} // namespace

QByteArray champanalyse(const char* utf8) {
    return champtexte(QString::fromUtf8(utf8));
}

QByteArray champmesure(double valeur) {
    // What the window shows as "—" (an AICc with too few points, an error the fit could not
    // give) has no number: a spreadsheet would read "inf" or "nan" as text.
    if (!std::isfinite(valeur))
        return {};
    const double a = std::abs(valeur);
    if (valeur == 0 ||
        (a >= std::numeric_limits<float>::min() && a <= std::numeric_limits<float>::max()))
        return champfloat(float(valeur));
    return champnombre(valeur);
}

QByteArray ligneestimation(const QString& ajustement, const QString& parametre,
                           const Estimation& e) {
    return lignechamps({champtexte(ajustement), champtexte(parametre), champmesure(e.valeur),
                        champmesure(e.erreurtype), limite(e.bas, e.basouvert),
                        limite(e.haut, e.hautouvert)});
}

QByteArray ligneestimation(const char* ajustement, const char* parametre, const Estimation& e) {
    return ligneestimation(QString::fromUtf8(ajustement), QString::fromUtf8(parametre), e);
}

QByteArray lignevaleur(const char* ajustement, const char* parametre, double v) {
    return lignechamps({champanalyse(ajustement), champanalyse(parametre), champmesure(v)});
}

} // namespace orvane
