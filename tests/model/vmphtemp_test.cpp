// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "model/vmphtemp.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// With t = 37, exp(0.056 × 37) = exp(2.072) ≈ 7.941, so fB(37) ≈ 6.941 / 6 ≈ 1.157. Most expected
// Vm values below are this figure times catalogue factors.
double fB(int t) {
    return (std::exp(0.056 * t) - 1) / 6;
} // profiles A, B, D below 41
// Same numerator as fB with a divisor of 5, so fC(t) is always 1.2 × fB(t). At 37 this gives about
// 1.388.
double fC(int t) {
    return (std::exp(0.056 * t) - 1) / 5;
}

// Each test gets freshly filled tables from SetUp. It also gets default settings, which a test may
// change before calling calcule.
class VmphtempTest : public ::testing::Test {
  protected:
    void SetUp() override { initialisetablesph(tables); }

    // Starts from a default-constructed state on every call, so nothing carries over between
    // cases. Tests that need a prepared or reused state call vmphtemp directly instead.
    EtatModele calcule(const EntreesModele& e) {
        EtatModele etat;
        vmphtemp(e, reglages, tables, etat);
        return etat;
    }

    TablesPh tables{};
    Reglages reglages;
};

// One catalogue input with the Km and Vm it must produce.
struct CasCatalogue {
    const char* nom;
    EntreesModele entrees;
    double km;
    double vm;
};

// "trypsine at 63" traces as 1.52 − (exp(0.9) − 1) = 1.52 − 1.4596 ≈ 0.0604, times 0.9 × 1.05. One
// degree higher, the case expects exactly 0. The clamped glucose 6P case at 15 degrees expects 0
// where subtracting 0.5 would go negative.
TEST_F(VmphtempTest, CatalogueRowsProfilesPhShiftsAndEffectors) {
    // Fields: enzyme, substrate, other molecule, custom inhibitor, pH x 10, T, E, X.
    const CasCatalogue cas[] = {
        {"amylase worked example", {amylase, amidon, aucune, 0, 70, 37, 5, 0}, 55, 1.2 * fB(37)},
        {"amylase at 63", {amylase, amidon, aucune, 0, 70, 63, 5, 0}, 55, 0},
        {"pepsine gelatine", {pepsine, gelatine, aucune, 0, 25, 37, 5, 0}, 25, fC(37)},
        {"pepsine ovalbumine", {pepsine, ovalbumine, aucune, 0, 25, 37, 5, 0}, 30, 0.8 * fC(37)},
        {"pepsine unmatched", {pepsine, amidon, aucune, 0, 25, 37, 5, 0}, 1, 0},
        {"trypsine gelatine",
         {trypsine, gelatine, aucune, 0, 85, 37, 5, 0},
         20,
         0.9 * 1.05 * fB(37)},
        {"trypsine ovalbumine",
         {trypsine, ovalbumine, aucune, 0, 85, 37, 5, 0},
         15,
         1.1 * 1.05 * fB(37)},
        {"trypsine at 63",
         {trypsine, gelatine, aucune, 0, 85, 63, 5, 0},
         20,
         0.9 * 1.05 * (1.52 - (std::exp(0.05 * 18) - 1))},
        {"trypsine at 64", {trypsine, gelatine, aucune, 0, 85, 64, 5, 0}, 20, 0},
        {"trypsine TLCC", {trypsine, gelatine, tlcc, 0, 85, 37, 5, 7}, 27, 0.9 * 1.05 * fB(37)},
        {"invertase optimum", {invertase, saccharose, aucune, 0, 45, 37, 5, 0}, 18, 1.15 * fB(37)},
        {"invertase P 19", {invertase, saccharose, aucune, 0, 19, 37, 5, 0}, 18, 0},
        {"invertase unmatched", {invertase, maltose, aucune, 0, 45, 37, 5, 0}, 1, 0},
        {"maltase optimum",
         {maltase, maltose, aucune, 0, 65, 37, 5, 0},
         35,
         0.7 * 1.05 * fC(37) * 1.08},
        {"maltase P 105", {maltase, maltose, aucune, 0, 105, 37, 5, 0}, 35, 0},
        {"maltase P 121", {maltase, maltose, aucune, 0, 121, 37, 5, 0}, 35, 0},
        {"hexokinase optimum",
         {hexokinase, glucose, aucune, 0, 75, 37, 5, 0},
         32,
         1.8 * fB(37) * 1.1},
        {"hexokinase P 4", {hexokinase, glucose, aucune, 0, 4, 37, 5, 0}, 32, 0},
        {"hexokinase glycerol",
         {hexokinase, glucose, glycerol, 0, 75, 37, 5, 4},
         44,
         1.8 * fB(37) * 1.1},
        {"hexokinase ribose",
         {hexokinase, glucose, ribose, 0, 75, 37, 5, 4},
         40,
         1.8 * fB(37) * 1.1},
        {"hexokinase glucose 6P",
         {hexokinase, glucose, glucose6p, 0, 75, 37, 5, 6},
         32,
         1.8 * fB(37) * 1.1 - 0.5},
        {"hexokinase glucose 6P clamped",
         {hexokinase, glucose, glucose6p, 0, 75, 15, 5, 10},
         32,
         0},
        {"effector of another enzyme",
         {amylase, amidon, glucose6p, 0, 70, 37, 5, 10},
         55,
         1.2 * fB(37)},
        {"threonine deaminase",
         {threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0},
         1,
         fB(37)},
        {"enzyme amount scales Vm", {amylase, amidon, aucune, 0, 70, 37, 10, 0}, 55, 2.4 * fB(37)},
    };
    // SCOPED_TRACE prefixes any failure with the case name, so a failing row is identifiable
    // inside the loop.
    for (const CasCatalogue& c : cas) {
        SCOPED_TRACE(c.nom);
        const EtatModele etat = calcule(c.entrees);
        EXPECT_NEAR(etat.Km, c.km, 1e-12);
        EXPECT_NEAR(etat.Vm, c.vm, 1e-6); // table entries are single precision
    }
}

// 1.2 × fB(37) ≈ 1.2 × 1.157 ≈ 1.389, which lies within 0.005 of the documented 1.39.
TEST_F(VmphtempTest, WorkedExampleRoundsAsDocumented) {
    const EtatModele etat = calcule({amylase, amidon, aucune, 0, 70, 37, 5, 0});
    EXPECT_EQ(etat.Km, 55);
    EXPECT_NEAR(etat.Vm, 1.39, 0.005);
}

// Walks every enzyme and substrate by enumerator order, matched or not. It checks that E = 0
// yields exactly zero Vm for every pair.
TEST_F(VmphtempTest, NoEnzymeGivesNoRateWhateverTheEnzyme) {
    for (int enzyme = amylase; enzyme <= hexokinase; ++enzyme)
        for (int substrat = amidon; substrat <= threonine; ++substrat) {
            EXPECT_EQ(calcule({enzyme, substrat, aucune, 0, 70, 37, 0, 0}).Vm, 0)
                << enzyme << " on " << substrat;
        }
}

// The state is prepared by hand because calcule would reset it. A denatured state has its
// specificity forced to 0 while Vm still comes out as for a live enzyme. The second call shows
// specificity is left untouched when the flag is off.
TEST_F(VmphtempTest, DenaturedEnzymeLosesSpecificityButKeepsItsConstants) {
    EtatModele etat;
    etat.specificite = 1;
    etat.denaturee = true;
    vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, reglages, tables, etat);
    EXPECT_EQ(etat.specificite, 0);
    EXPECT_NEAR(etat.Vm, 1.2 * fB(37), 1e-6);

    etat.denaturee = false;
    etat.specificite = 1;
    vmphtemp({amylase, amidon, aucune, 0, 70, 37, 5, 0}, reglages, tables, etat);
    EXPECT_EQ(etat.specificite, 1);
}

// Enzyme index −1 leaves the previous Km of 12 in place. The negative Vm of −3 is still raised to
// 0.
TEST_F(VmphtempTest, NoSelectedEnzymeKeepsThePreviousConstantsButClamps) {
    EtatModele etat;
    etat.Km = 12;
    etat.Vm = -3;
    vmphtemp({-1, amidon, aucune, 0, 70, 37, 5, 0}, reglages, tables, etat);
    EXPECT_EQ(etat.Km, 12);
    EXPECT_EQ(etat.Vm, 0);
}

// K, n and L stay at 25, 4 and 10000 whatever the effector. Only beta and gamma change: valine
// sets gamma to 2, isoleucine sets beta to 1, and none or tlcc give zeros. Km and Vm must match
// the effector-free reference.
TEST_F(VmphtempTest, AllostericConstantsFollowTheEffector) {
    struct Cas {
        int autremol;
        int x;
        double beta;
        double gamma;
    };
    const Cas cas[] = {
        {aucune, 5, 0, 0}, {valine, 5, 0, 2}, {isoleucine, 5, 1, 0}, {tlcc, 5, 0, 0}};
    // Reference run with no effector, against which every case's Km and Vm are compared exactly.
    const EtatModele reference = calcule({threoninedesaminase, threonine, aucune, 0, 70, 37, 5, 0});
    for (const Cas& c : cas) {
        const EtatModele etat =
            calcule({threoninedesaminase, threonine, c.autremol, 0, 70, 37, 5, c.x});
        EXPECT_EQ(etat.allo.K, 25);
        EXPECT_EQ(etat.allo.n, 4);
        EXPECT_EQ(etat.allo.L, 10000);
        EXPECT_DOUBLE_EQ(etat.allo.beta, c.beta);
        EXPECT_DOUBLE_EQ(etat.allo.gamma, c.gamma);
        EXPECT_EQ(etat.Km, reference.Km);
        EXPECT_EQ(etat.Vm, reference.Vm);
    }
}

// One state is reused across both calls. The threonine deaminase call leaves gamma at 2, and the
// amylase call with valine must not overwrite it.
TEST_F(VmphtempTest, OtherEnzymesLeaveTheAllostericConstantsAlone) {
    EtatModele etat;
    vmphtemp({threoninedesaminase, threonine, valine, 0, 70, 37, 5, 5}, reglages, tables, etat);
    vmphtemp({amylase, amidon, valine, 0, 70, 37, 5, 10}, reglages, tables, etat);
    EXPECT_DOUBLE_EQ(etat.allo.gamma, 2);
}

// Settings of a created enzyme plus one input and the expected Km and Vm.
struct CasCree {
    const char* nom;
    double phoptimal;
    bool tressensible;
    double actionph;
    double actiontemperature;
    int inhibiteur;
    int ph;
    int x;
    double km;
    double vm;
};

// Traced expectations: "very sensitive" gives 1.05 at the optimum and 0.978 half a unit off.
// Actions of 5 and −5 give factors 1.2 and 0.8. Competitive x = 10 moves Km from 10 to 23.
// Non-competitive x = 3 subtracts 0.2 from Vm, and with optimum 2 the result is held at 0.
TEST_F(VmphtempTest, CustomEnzyme) {
    const CasCree cas[] = {
        {"start-up settings", 7, false, 0, 0, 0, 70, 0, 10, fB(37)},
        {"very sensitive at optimum", 7, true, 0, 0, 0, 70, 0, 10, 1.05 * fB(37)},
        {"very sensitive off optimum", 7, true, 0, 0, 0, 65, 0, 10, 0.978 * fB(37)},
        {"actions", 7, false, 5, -5, 0, 70, 0, 10, fB(37) * 1.2 * 0.8},
        {"optimum 0 at P 59", 0, false, 0, 0, 0, 59, 0, 10, 0.018 * fB(37)},
        {"optimum 0 at P 60", 0, false, 0, 0, 0, 60, 0, 10, 0},
        {"optimum 14 far below", 14, true, 0, 0, 0, 0, 0, 10, 0},
        {"competitive", 7, false, 0, 0, inhibiteurcompetitif, 70, 10, 23, fB(37)},
        {"non-competitive", 7, false, 0, 0, inhibiteurnoncompetitif, 70, 3, 10, fB(37) - 0.2},
        {"non-competitive clamped", 2, false, 0, 0, inhibiteurnoncompetitif, 70, 10, 10, 0},
    };
    for (const CasCree& c : cas) {
        SCOPED_TRACE(c.nom);
        // Resets all settings before each case so options from the previous row cannot leak into
        // this one.
        reglages = Reglages{};
        reglages.enzymecreee = true;
        reglages.phoptimal = c.phoptimal;
        reglages.tressensibleph = c.tressensible;
        reglages.actionph = c.actionph;
        reglages.actiontemperature = c.actiontemperature;
        // The hidden lists must not matter: select an enzyme that would give other numbers.
        const EtatModele etat =
            calcule({pepsine, cellulose, glucose6p, c.inhibiteur, c.ph, 37, 5, c.x});
        // Km keeps the tighter tolerance; Vm uses the same looser bound as the catalogue test.
        EXPECT_NEAR(etat.Km, c.km, 1e-12);
        EXPECT_NEAR(etat.Vm, c.vm, 1e-6);
    }
}

// A mystery's draw swaps which list entry is the competitive inhibitor; "Aucune" stays none.
TEST_F(VmphtempTest, SwappedCustomInhibitorsSwapTheirEffects) {
    // With the swap on, the non-competitive index at x = 10 raises Km to 23. The competitive index
    // at x = 3 lowers Vm by 0.2. Index 0 changes nothing.
    reglages.enzymecreee = true;
    reglages.inhibiteursinverses = true;
    const EtatModele premier = calcule({0, 0, 0, inhibiteurnoncompetitif, 70, 37, 5, 10});
    EXPECT_NEAR(premier.Km, 23, 1e-12);
    EXPECT_NEAR(premier.Vm, fB(37), 1e-6);
    const EtatModele second = calcule({0, 0, 0, inhibiteurcompetitif, 70, 37, 5, 3});
    EXPECT_NEAR(second.Km, 10, 1e-12);
    EXPECT_NEAR(second.Vm, fB(37) - 0.2, 1e-6);
    const EtatModele aucun = calcule({0, 0, 0, 0, 70, 37, 5, 10});
    EXPECT_NEAR(aucun.Km, 10, 1e-12);
    EXPECT_NEAR(aucun.Vm, fB(37), 1e-6);
}

// Profile A shows as Vm positive at 63 and zero at 64. The 1.16 at 37 is fB(37) ≈ 1.157.
TEST_F(VmphtempTest, CustomEnzymeUsesProfileA) {
    reglages.enzymecreee = true;
    EXPECT_GT(calcule({0, 0, 0, 0, 70, 63, 5, 0}).Vm, 0);
    EXPECT_EQ(calcule({0, 0, 0, 0, 70, 64, 5, 0}).Vm, 0);
    EXPECT_NEAR(calcule({0, 0, 0, 0, 70, 37, 5, 0}).Vm, 1.16, 0.005);
}

} // namespace
} // namespace orvane
