#include "analysis/textesresultats.h"

#include "analysis/tracesanalyse.h"
#include "model/formats.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QString texteestimation(const QString& nom, const Estimation& e, const QString& unite,
                        const QLocale& locale) {
    // Two significant digits of the error, at most six of the value and nine decimals.
    const double magnitude = std::floor(std::log10(std::max(std::abs(e.valeur), 1e-300)));
    const int plafond = std::clamp(5 - int(magnitude), 0, 9);
    const int decimales =
        e.erreurtype > 0 ? std::clamp(1 - int(std::floor(std::log10(e.erreurtype))), 0, plafond)
                         : plafond;
    // An error of 957 to two digits is 960, not 957.
    const double ordre = e.erreurtype > 0 ? std::floor(std::log10(e.erreurtype)) - 1 : 0;
    const double erreur =
        ordre > 0 ? std::round(e.erreurtype / std::pow(10.0, ordre)) * std::pow(10.0, ordre)
                  : e.erreurtype;
    const QString u = unite.isEmpty() ? QString() : QLatin1Char(' ') + unite;
    return QStringLiteral("%1 = %2 ± %3%4 (IC 95 % : %5 à %6)")
        .arg(nom, textefixe(e.valeur, decimales, locale), textechiffres(erreur, 2, locale), u,
             textefixe(e.bas, decimales, locale), textefixe(e.haut, decimales, locale));
}

QString textelineaire(const EstimationLineaire& e, bool km, const QLocale& locale) {
    if (!e.estimationvalide)
        return QStringLiteral("—");
    return textechiffres(km ? e.Km : e.Vm, 4, locale);
}

QString texteretenus(const Analyse& a) {
    const int retenus = int(a.retenus.points.size());
    const int ecartes = a.retenus.ecartes;
    QString t = retenus == 0   ? QStringLiteral("Aucun point retenu.")
                : retenus == 1 ? QStringLiteral("1 point retenu.")
                               : QStringLiteral("%1 points retenus.").arg(retenus);
    if (ecartes == 1)
        t += QStringLiteral(" 1 point écarté : substrat ou vitesse nul ou négatif.");
    else if (ecartes > 1)
        t +=
            QStringLiteral(" %1 points écartés : substrat ou vitesse nul ou négatif.").arg(ecartes);
    return t;
}

} // namespace orvane
