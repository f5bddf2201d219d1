// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvanalyse.h"
#include "analysis/csvinhibition.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orvane {
namespace {

constexpr double infini = std::numeric_limits<double>::infinity();
const double pasunnombre = std::nan("");

// A number field that a spreadsheet would read as text: inf, -inf, nan, in any case.
void sansnonfini(const QByteArray& csv) {
    static const QRegularExpression nonfini(QStringLiteral("(^|[,\\n])[+-]?(inf|nan)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::MultilineOption);
    const QString texte = QString::fromLatin1(csv);
    EXPECT_FALSE(texte.contains(nonfini)) << csv.toStdString();
}

// Values no fit should give, and some a fit does give (an AICc with too few points): the window
// shows them as "—", and the files leave their fields empty.
TEST(CsvNonFinis, TheSubstrateCsvWritesNoInfiniteNorUndefinedNumber) {
    Analyse a = analyse({{50, 0.5}, {100, 0.8}, {200, 1.1}, {400, 1.4}, {600, 1.5}});
    ASSERT_EQ(a.michaelis.etat, EtatAjustement::reussi);
    ASSERT_EQ(a.hill.etat, EtatAjustement::reussi);
    a.michaelis.ecarttype = infini;
    a.michaelis.Km.erreurtype = pasunnombre;
    a.michaelis.Vm.haut = infini;
    a.hill.nH.bas = -infini;
    a.hill.K05.valeur = pasunnombre;
    a.lineaires[0].estimationvalide = true;
    a.lineaires[0].Km = infini;
    a.lineaires[1].droite = Droite{pasunnombre, infini};
    sansnonfini(csvanalyse(a, QStringLiteral("Points saisis")));
}

TEST(CsvNonFinis, TheInhibitionCsvWritesNoInfiniteNorUndefinedNumber) {
    // Three tubes at each of two quantities: the mixed model's AICc has no correction to give.
    std::vector<PointInhibition> p;
    for (double i : {0.0, 5.0})
        for (double s : {50.0, 200.0, 600.0})
            p.push_back({s, i, 2 * s / (40 * (1 + i / 4) + s)});
    EtudeInhibition e = etudieinhibition(p, false);
    const AjustementGlobal& mixte = e.modeles.de(ModeleInhibition::mixte);
    ASSERT_EQ(mixte.etat, EtatAjustement::reussi);
    EXPECT_FALSE(std::isfinite(mixte.aicc));
    sansnonfini(csvinhibition(e, QStringLiteral("Points saisis")));

    AjustementGlobal& competitif = e.modeles.ajustements[size_t(ModeleInhibition::competitif)];
    competitif.f = infini;
    competitif.p = pasunnombre;
    competitif.plackfit = pasunnombre;
    competitif.sommecarres = pasunnombre;
    competitif.Km.erreurtype = infini;
    e.niveaux[1].michaelis.Vm.bas = pasunnombre;
    e.km.droitevalide = true;
    e.km.pente.valeur = infini;
    sansnonfini(csvinhibition(e, QStringLiteral("Points saisis")));
}

} // namespace
} // namespace orvane
