// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analyse.h"
#include "files/enigmeexemple.h"
#include "files/feuilleenigme.h"
#include "files/variantesenigme.h"
#include "model/denaturation.h"
#include "support/balayage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// What a student does with a variant: a substrate sweep at the sheet's conditions, then the
// analysis window's fit. The sheet's Km and Vm lie within the fit's intervals.
TEST(EnigmeAjustement, FittedConstantsMatchTheTeachersSheet) {
    Enigme base = test::enigmeexemple();
    base.reglages.simulealea = false;
    base.reglages.tdenatvariable = false;
    PlagesVariantes plages;
    plages.graine = 2026;
    for (const Enigme& v : variantes(base, plages)) {
        SCOPED_TRACE(v.code.toStdString());
        auto p = std::make_unique<Programme>();
        initialisetablesph(p->tableph);
        p->reglages = reglagesenigme(v, p->reglages);
        recalculetdenat(p->reglages, 0);
        const ValeursVraies feuille = valeursvraies(v, p->tableph);
        const int ph = int(std::lround(feuille.phoptimum * 10));
        const int k =
            test::balayagesubstrat(*p, {0, 0, 0, 0, ph, temperaturefeuille, enzymeqtefeuille, 0});
        const Analyse a = analyse(pointsexperience(p->mesures, k, 50, 50));
        ASSERT_EQ(a.michaelis.etat, EtatAjustement::reussi);
        EXPECT_NEAR(a.michaelis.Km.valeur, feuille.km, 0.001 * feuille.km);
        EXPECT_NEAR(a.michaelis.Vm.valeur, feuille.vm, 0.001 * feuille.vm);
        EXPECT_LE(a.michaelis.Km.bas, feuille.km);
        EXPECT_GE(a.michaelis.Km.haut, feuille.km);
        EXPECT_LE(a.michaelis.Vm.bas, feuille.vm);
        EXPECT_GE(a.michaelis.Vm.haut, feuille.vm);
    }
}

} // namespace
} // namespace orvane
