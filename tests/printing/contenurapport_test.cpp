// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/contenurapport.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// The French locale makes every number in the expected strings carry a decimal comma, as in "7,5",
// "2,5 %" and "1,25".
const QLocale francais(QLocale::French);

// Google Test builds a new fixture for each test, so every test starts from an empty Mesures.
class ContenuRapportTest : public ::testing::Test {
  protected:
    // Experiment k as a run leaves it: its conditions at every sample, x at sample i being i.
    void experience(int k, ModeRepresentation mode, int dernier) {
        // k is used as the column index into each per-experiment array and each per-sample row.
        const auto s = size_t(k);
        m->moderepresentation = mode;
        // numexp only grows here: experience(0) then experience(2) leaves it at 2, with slot 1
        // never written.
        m->numexp = int16_t(std::max<int>(m->numexp, k));
        m->dernierpoint[s] = int16_t(dernier);
        m->nomenzyme[s] = QStringLiteral("Amylase");
        m->nomsubstrat[s] = QStringLiteral("Amidon");
        m->nomautremol[s] = QStringLiteral("Aucune");
        for (size_t i = 0; i < nbechantillons; ++i) {
            // The enzyme amount is 5 + k, so experiment 2 reads 7, and that number shows which
            // slot a row came from.
            m->tabenzyme[i][s] = int16_t(5 + k);
            m->tabsubstrat[i][s] = 50;
            m->tabautremol[i][s] = 0;
            m->tabtemperature[i][s] = 37;
            m->tabph[i][s] = 7.5f;
            // Sample i holds i / 4: sample 5 holds 1.25, sample 10 holds 2.5 and sample 50 holds
            // 12.5. The data-table test reads these values back.
            m->tabvaleur[i][s] = float(i) / 4;
        }
    }
    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
};

TEST_F(ContenuRapportTest, AConditionsRowPerChosenExperimentInTheUsersNumbers) {
    experience(0, ModeRepresentation::substrattemps, 360);
    experience(2, ModeRepresentation::substrattemps, 360);
    // Only slot 2 is asked for. Its row is numbered "3", one more than the slot index.
    const TableauRapport t = tableauconditions(*m, {2}, francais);
    EXPECT_EQ(t.entetes, (QStringList{"Exp.", "Enzyme (ua)", "Substrat (g/l)",
                                      "Autre molécule (ua)", "Temp. (°C)", "pH", "Mode"}));
    // Slot 0 is filled as well but not chosen, so it must give no row.
    ASSERT_EQ(t.lignes.size(), 1u);
    // The pH of 7.5 prints as "7,5" in this locale. The substrattemps mode prints as "Substrat =
    // f(t)".
    EXPECT_EQ(t.lignes[0], (QStringList{"3", "Amylase : 7", "Amidon : 50", "Aucune : 0", "37",
                                        "7,5", "Substrat = f(t)"}));
}

// The quantity a sweep varies has no one value: it reads as swept, the others as set.
TEST_F(ContenuRapportTest, TheSweptQuantityReadsSwept) {
    // Column 4 (temperature) reads "balayée" and column 5 (pH) reads "balayé". Enzyme and
    // substrate keep their name before " : ".
    const struct {
        ModeRepresentation mode;
        int colonne;
        const char* texte;
    } cas[] = {
        {ModeRepresentation::vitessetemperature, 4, "balayée"},
        {ModeRepresentation::vitesseph, 5, "balayé"},
        {ModeRepresentation::vitesseenzyme, 1, "Amylase : balayé"},
        {ModeRepresentation::vitessesubstrat, 2, "Amidon : balayé"},
    };
    for (const auto& c : cas) {
        // Every case rewrites slot 0 with its own mode, so no earlier case leaks into the next.
        experience(0, c.mode, 10);
        const QStringList ligne = tableauconditions(*m, {0}, francais).lignes.at(0);
        // Columns 1 to 5 hold the conditions. The test checks that only the swept one contains
        // "balay", and prints the whole row when it fails.
        for (int colonne = 1; colonne <= 5; ++colonne)
            EXPECT_EQ(ligne[colonne].contains(QStringLiteral("balay")), colonne == c.colonne)
                << ligne.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ligne[c.colonne], QString::fromUtf8(c.texte));
    }
}

// Full tables take the rows the data table shows, a tenth of them, or none; the columns a mode
// leaves empty are left out.
TEST_F(ContenuRapportTest, DataTablesFullOneInTenOrNone) {
    // Traced: 360 samples give 361 full rows (0..360), or 37 rows at one in ten (0, 10, ..., 360).
    // A last sample of 365 still gives 37, since 370 lies past it. The substrate sweep to 600
    // gives 121 full rows at a step of 5, or 13 rows at 0, 50, ..., 600. The pH sweep to 140 gives
    // 15 rows at one in ten.
    const struct {
        ModeRepresentation mode;
        int dernier;
        DonneesRapport choix;
        size_t lignes;
        int secondechantillon; // the sample of the second row
        int colonnes;
    } cas[] = {
        {ModeRepresentation::substrattemps, 360, DonneesRapport::completes, 361, 1, 8},
        {ModeRepresentation::substrattemps, 360, DonneesRapport::unsurdix, 37, 10, 8},
        {ModeRepresentation::substrattemps, 365, DonneesRapport::unsurdix, 37, 10, 8},
        {ModeRepresentation::vitessesubstrat, 600, DonneesRapport::completes, 121, 5, 6},
        {ModeRepresentation::vitessesubstrat, 600, DonneesRapport::unsurdix, 13, 50, 6},
        {ModeRepresentation::vitesseph, 140, DonneesRapport::unsurdix, 15, 10, 6},
        {ModeRepresentation::substrattemps, 360, DonneesRapport::aucune, 0, 0, 0},
    };
    for (const auto& c : cas) {
        experience(0, c.mode, c.dernier);
        // Slot 0 is the only one built, so the table reads experiment 0.
        const TableauRapport t = tableaudonnees(*m, 0, c.choix, francais);
        SCOPED_TRACE(int(c.mode));
        ASSERT_EQ(t.lignes.size(), c.lignes);
        // Time mode has 8 columns and the sweeps have 6. With aucune there are 0 columns as well
        // as 0 rows.
        EXPECT_EQ(t.entetes.size(), c.colonnes);
        for (const QString& e : t.entetes)
            EXPECT_EQ(e, e.trimmed());
        if (c.lignes == 0)
            continue;
        for (const QStringList& l : t.lignes)
            EXPECT_EQ(l.size(), c.colonnes);
        // The velocity column, in the user's decimal comma.
        const QString valeur = t.lignes[1][c.mode == ModeRepresentation::substrattemps ? 6 : 5];
        // Row 1 of the full substrate sweep is sample 5, so the cell reads 5 / 4 = "1,25". At one
        // in ten over time it is sample 10, which reads "2,50".
        EXPECT_EQ(valeur, francais.toString(c.secondechantillon / 4.0, 'f', 2));
    }
}

TEST_F(ContenuRapportTest, SettingsLinesSayWhetherNoiseAndDenaturationVary) {
    // A default Reglages gives both lines in their "off" wording: noise not simulated and
    // denaturation fixed.
    Reglages r;
    EXPECT_EQ(textesreglages(r, francais),
              (QStringList{"Incertitudes de mesures : non simulées",
                           "Température de dénaturation irréversible : fixe"}));
    r.simulealea = true;
    // The fraction 0.025 prints as a percentage, "2,5 %".
    r.amplitudealea = 0.025f;
    r.tdenatvariable = true;
    r.amplitudetdenat = 3;
    EXPECT_EQ(textesreglages(r, francais),
              (QStringList{"Incertitudes de mesures simulées : amplitude 2,5 %",
                           "Température de dénaturation irréversible variable : amplitude 3 °C"}));
}

// A page's new results replace its previous ones where they were; another page's go after.
TEST(SectionsRapportTest, APagesNewSectionReplacesItsLastInPlace) {
    // The first three sections carry no fourth field and are matched by their title alone.
    SectionsRapport s;
    s.retiens({QStringLiteral("Substrat"), {{QStringLiteral("a"), {}, {}}}, {}, {}});
    s.retiens({QStringLiteral("pH"), {}, {}, {}});
    // Same title "Substrat": this section replaces section 0 in place, so its first block becomes
    // "b" and the count stays 2.
    s.retiens({QStringLiteral("Substrat"), {{QStringLiteral("b"), {}, {}}}, {}, {}});
    ASSERT_EQ(s.sections().size(), 2u);
    EXPECT_EQ(s.sections()[0].titre, QStringLiteral("Substrat"));
    EXPECT_EQ(s.sections()[0].blocs.at(0).titre, QStringLiteral("b"));
    EXPECT_EQ(s.sections()[1].titre, QStringLiteral("pH"));
    // The same page after the interface turned English: its new title replaces the old one.
    s.retiens({QStringLiteral("Substrate"), {}, {}, QStringLiteral("substrat")});
    // These three calls share the fourth field "substrat" and leave a single third section. That
    // section does not merge with the unkeyed "Substrat" at index 0, even though this call carries
    // the same title.
    s.retiens({QStringLiteral("Substrat"), {}, {}, QStringLiteral("substrat")});
    s.retiens({QStringLiteral("Substrate"), {}, {}, QStringLiteral("substrat")});
    ASSERT_EQ(s.sections().size(), 3u);
    // The last retained title, "Substrate", is the one kept.
    EXPECT_EQ(s.sections()[2].titre, QStringLiteral("Substrate"));
}

} // namespace
} // namespace orvane
