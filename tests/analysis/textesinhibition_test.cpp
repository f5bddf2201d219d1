// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvinhibition.h"
#include "analysis/textesinhibition.h"
#include "analysis/tracesinhibition.h"
#include "support/tubesinhibition.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace orvane {
namespace {

const QLocale fr(QLocale::French, QLocale::France);

// The quantity that halves Vm comes from a line: beyond the quantities studied, the page says
// it was read off the line's extension.
TEST(TextesInhibition, AQuantityHalvingVmBeyondTheQuantitiesIsMarkedExtrapolated) {
    // Glucose 6P on hexokinase, as the practical's file holds it: Vm halves near 33.
    const EtudeInhibition loin = test::etudesansbruit(test::glucose6phexokinase, {0, 3, 6, 10});
    ASSERT_EQ(loin.constante.genre, GenreConstante::demivm);
    EXPECT_GT(loin.constante.valeur.valeur, 10);
    EXPECT_TRUE(extrapolee(loin));
    const QString texte = texteconstante(loin, fr);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Quantité qui divise Vm par deux = ")))
        << texte.toStdString();
    EXPECT_TRUE(texte.endsWith(QStringLiteral(" (extrapolée)"))) << texte.toStdString();
    EXPECT_TRUE(texteconstante(loin, QLocale::c(), Lecteur::fichier)
                    .endsWith(QStringLiteral(" (extrapolée)")));
    // A strong non-competitive inhibitor halves Vm within the quantities.
    const EtudeInhibition proche =
        etudieinhibition(test::tubesexacts({.ki = 3, .kiprime = 3}, {0, 3, 6, 10}));
    ASSERT_EQ(proche.constante.genre, GenreConstante::demivm);
    EXPECT_LT(proche.constante.valeur.valeur, 10);
    EXPECT_FALSE(extrapolee(proche));
    EXPECT_FALSE(texteconstante(proche, fr).contains(QStringLiteral("extrapol")));
}

// Tubes at a negative quantity are a slip: left out with their own reason, never a level.
TEST(TextesInhibition, TubesAtANegativeQuantityAreLeftOutAndCounted) {
    std::vector<PointInhibition> p = test::tubesexacts({.ki = 4}, {0, 3, 6, 10});
    for (const PointInhibition& t : test::tubesexacts({.ki = 4}, {-3, -6}))
        p.push_back({t.s, t.i, 1.5 * t.v});
    const EtudeInhibition e = etudieinhibition(p, false);
    ASSERT_EQ(e.refus, RefusInhibition::aucun);
    ASSERT_EQ(e.niveaux.size(), 4u);
    EXPECT_EQ(e.niveaux.front().quantite, 0);
    EXPECT_EQ(e.classe, ClasseInhibition::competitive);
    EXPECT_EQ(texteretenusinhibition(e),
              QStringLiteral("48 points retenus à 4 quantités d'inhibiteur. 24 points écartés : "
                             "quantité d'inhibiteur négative."));
    // Drawn at no negative quantity.
    const auto traces = tracesinhibition(e, fr);
    EXPECT_EQ(traces[size_t(TraceInhibition::lineweaverburk)].series.size(), 4u);
    for (const SerieTrace& s : traces[size_t(TraceInhibition::dixon)].series)
        for (const QPointF& pt : s.points)
            EXPECT_GE(pt.x(), 0);
    const QByteArray csv = csvinhibition(e, QStringLiteral("Points saisis"));
    EXPECT_TRUE(csv.contains("\r\n50,-3,")) << csv.toStdString();
    for (const QByteArray& ligne : csv.split('\n'))
        if (ligne.contains(",-3,") || ligne.contains(",-6,"))
            EXPECT_TRUE(ligne.endsWith("\"non\"\r")) << ligne.toStdString();

    // The control and slips only: one quantity, not a missing control.
    const EtudeInhibition seule = etudieinhibition(test::tubesexacts({.ki = 4}, {0, -3, -6}));
    EXPECT_EQ(seule.refus, RefusInhibition::unniveau);
    EXPECT_EQ(texteretenusinhibition(seule, 1),
              QStringLiteral("12 points retenus à 1 quantité d'inhibiteur. 24 points écartés : "
                             "quantité d'inhibiteur négative. 1 ligne n'est pas trois nombres."));
}

} // namespace
} // namespace orvane
