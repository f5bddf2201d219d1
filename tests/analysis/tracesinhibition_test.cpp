// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesinhibition.h"
#include "support/tubesinhibition.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Where the lines of the chosen model cross, the axes reach, and so do the lines.
void montre(const DonneesTrace& d, QPointF croisement) {
    EXPECT_LE(d.x.min, croisement.x());
    EXPECT_GE(d.x.max, croisement.x());
    EXPECT_LE(d.y.min, croisement.y());
    EXPECT_GE(d.y.max, croisement.y());
    for (const SerieTrace& s : d.series) {
        ASSERT_TRUE(s.segment);
        const double gauche = std::min(s.segment->x1(), s.segment->x2());
        EXPECT_LE(gauche, croisement.x() + 1e-9 * (d.x.max - d.x.min));
    }
}

// The linearised plots show where their lines cross, which tells the class of inhibition.
TEST(TracesInhibition, TheLinearisedPlotsReachTheLinesCommonPoint) {
    using T = TraceInhibition;
    // Non-competitive: Lineweaver-Burk's lines cross on the x axis at -1/Km, Dixon's at -Ki.
    const EtudeInhibition nc =
        etudieinhibition(test::tubesexacts({.ki = 6, .kiprime = 6}, {0, 3, 6, 10}), false);
    ASSERT_EQ(nc.classe, ClasseInhibition::noncompetitive);
    const auto tnc = tracesinhibition(nc);
    const AjustementGlobal& m = nc.modeles.de(ModeleInhibition::noncompetitif);
    montre(tnc[size_t(T::lineweaverburk)], {-1 / m.Km.valeur, 0});
    montre(tnc[size_t(T::dixon)], {-m.ki->ki.valeur, 0});
    EXPECT_LT(tnc[size_t(T::lineweaverburk)].x.min, -0.02);

    // Competitive: Lineweaver-Burk's on the y axis at 1/Vm, Dixon's left of it at -Ki.
    const EtudeInhibition c = etudieinhibition(test::tubesexacts({.ki = 4}, {0, 3, 6, 10}), false);
    ASSERT_EQ(c.classe, ClasseInhibition::competitive);
    const AjustementGlobal& mc = c.modeles.de(ModeleInhibition::competitif);
    const auto tc = tracesinhibition(c);
    montre(tc[size_t(T::lineweaverburk)], {0, 1 / mc.Vm.valeur});
    montre(tc[size_t(T::dixon)], {-mc.ki->ki.valeur, 1 / mc.Vm.valeur});

    // Uncompetitive: parallel lines on Lineweaver-Burk, and the axis from the origin as before.
    const EtudeInhibition u =
        etudieinhibition(test::tubesexacts({.kiprime = 6}, {0, 3, 6, 10}), false);
    ASSERT_EQ(u.classe, ClasseInhibition::incompetitive);
    EXPECT_EQ(tracesinhibition(u)[size_t(T::lineweaverburk)].x.min, 0);
}

// The practical's question: glucose 6P's lines cross left of the origin, at -1/Km.
TEST(TracesInhibition, ThePracticalsCrossingIsOnThePlot) {
    const EtudeInhibition e = test::etudesansbruit(test::glucose6phexokinase, {0, 3, 6, 10});
    ASSERT_EQ(e.classe, ClasseInhibition::noncompetitive);
    const double km = e.modeles.de(ModeleInhibition::noncompetitif).Km.valeur;
    montre(tracesinhibition(e)[size_t(TraceInhibition::lineweaverburk)], {-1 / km, 0});
}

} // namespace
} // namespace orvane
