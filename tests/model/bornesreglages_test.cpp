// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bornesreglages.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace orvane {
namespace {

TEST(BornesReglages, StartUpAndEveryDialogPositionAreValid) {
    EXPECT_TRUE(reglagesvalides(Reglages{}));
    for (int k = 0; k <= 25; ++k) {
        Reglages r;
        // k / 10.0 gives the 26 values 0, 0.1, ..., 2.5.
        r.vmcree = k / 10.0;
        EXPECT_TRUE(reglagesvalides(r)) << "Vm " << k;
    }
    for (int k = 1; k <= 10; ++k) {
        Reglages r;
        // Converted to float as the field holds it, so k = 3 gives 0.03f.
        r.amplitudealea = float(k / 100.0);
        EXPECT_TRUE(reglagesvalides(r)) << "noise " << k;
    }
    Reglages extremes;
    extremes.enzymecreee = extremes.tressensibleph = extremes.simulealea = true;
    extremes.tdenatvariable = true;
    extremes.kmcree = 50;
    extremes.tdenatcree = 64;
    extremes.actionph = -10;
    extremes.actiontemperature = 10;
    extremes.phoptimal = 14;
    extremes.amplitudetdenat = 8;
    // A name of exactly 64 characters, one fewer than the names rejected in the next test.
    extremes.nomenzymecreee = QString(64, QChar(0xe9));
    EXPECT_TRUE(reglagesvalides(extremes));
}

// Each case differs from the valid defaults in one field only: a value out of range, between
// steps, or not finite.
TEST(BornesReglages, AnythingTheDialogCannotGiveIsInvalid) {
    const double infini = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These cases and the valid ones above mark the edges. Km 50 is accepted while 4, 51 and 12.5
    // are rejected. Denaturation 64 passes and 63 and 91 fail. Action on pH passes at -10 and
    // fails at -11 and at 0.5. Noise must fall on hundredths up to 0.10, and variation must be at
    // most 8 with no halves.
    const std::pair<const char*, std::function<void(Reglages&)>> cas[] = {
        {"Km 4", [](Reglages& r) { r.kmcree = 4; }},
        {"Km 51", [](Reglages& r) { r.kmcree = 51; }},
        {"Km 12.5", [](Reglages& r) { r.kmcree = 12.5; }},
        {"Km NaN", [&](Reglages& r) { r.kmcree = nan; }},
        {"Vm 2.6", [](Reglages& r) { r.vmcree = 2.6; }},
        {"Vm 0.25", [](Reglages& r) { r.vmcree = 0.25; }},
        {"Vm -0.1", [](Reglages& r) { r.vmcree = -0.1; }},
        {"Vm 1E+40", [](Reglages& r) { r.vmcree = 1e40; }},
        {"denaturation 63", [](Reglages& r) { r.tdenatcree = 63; }},
        {"denaturation 91", [](Reglages& r) { r.tdenatcree = 91; }},
        {"Action pH 1E+300", [](Reglages& r) { r.actionph = 1e300; }},
        {"Action pH 0.5", [](Reglages& r) { r.actionph = 0.5; }},
        {"Action pH -11", [](Reglages& r) { r.actionph = -11; }},
        {"Action temperature 11", [](Reglages& r) { r.actiontemperature = 11; }},
        {"Action temperature infinite", [&](Reglages& r) { r.actiontemperature = infini; }},
        {"optimal pH 15", [](Reglages& r) { r.phoptimal = 15; }},
        {"optimal pH 7.5", [](Reglages& r) { r.phoptimal = 7.5; }},
        {"noise 3.4E+38", [](Reglages& r) { r.amplitudealea = 3.4e38f; }},
        {"noise 0.11", [](Reglages& r) { r.amplitudealea = 0.11f; }},
        {"noise 0.005", [](Reglages& r) { r.amplitudealea = 0.005f; }},
        {"noise 0.015", [](Reglages& r) { r.amplitudealea = 0.015f; }},
        {"noise negative", [](Reglages& r) { r.amplitudealea = -0.01f; }},
        {"variation 9", [](Reglages& r) { r.amplitudetdenat = 9; }},
        {"variation 0.5", [](Reglages& r) { r.amplitudetdenat = 0.5f; }},
        {"enzyme name of 65", [](Reglages& r) { r.nomenzymecreee = QString(65, 'x'); }},
        {"substrate name of 65", [](Reglages& r) { r.nomsubstratcree = QString(65, 'x'); }},
        {"inhibitor name of 65", [](Reglages& r) { r.nominc = QString(65, 'x'); }},
        {"competitive name of 65", [](Reglages& r) { r.nomic = QString(65, 'x'); }},
    };
    // A fresh Reglages for each case keeps one case's change from carrying into the next.
    for (const auto& [nom, modifie] : cas) {
        Reglages r;
        modifie(r);
        EXPECT_FALSE(reglagesvalides(r)) << nom;
    }
}

} // namespace
} // namespace orvane
