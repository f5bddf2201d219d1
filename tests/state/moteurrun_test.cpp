// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "state/calcul.h"
#include "state/moteurrun.h"
#include "support/horlogemanuelle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The run engine alone: no window, no application object, the run timer ticked by the test.
namespace orvane {
namespace {

// Each test drives one MoteurRun over its own Programme and records every signal it emits.
class MoteurRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Signals are recorded as (sample, slot) pairs. The sweep test checks that a sweep emits
        // no echantillonmesure.
        QObject::connect(&moteur, &MoteurRun::echantillonmesure, [this](int i, int k) {
            mesures.push_back({i, k});
        });
        QObject::connect(&moteur, &MoteurRun::pointbalaye, [this](int i, int k) {
            points.push_back({i, k});
        });
        QObject::connect(&moteur, &MoteurRun::curseurchange,
                         [this](Curseur c) { curseurs.push_back(c); });
        QObject::connect(&moteur, &MoteurRun::runcommence, [this] { ++commences; });
        QObject::connect(&moteur, &MoteurRun::runtermine, [this] { ++termines; });
        QObject::connect(&moteur, &MoteurRun::experiencecalculee,
                         [this](int k) { calculees.push_back(k); });
        // All curves are shown before the engine is reset to its starting conditions.
        p->mesures.courbeaffichee.fill(true);
        moteur.reinitialise();
    }

    // The engine's first timer from the manual clock, which is the run timer these tests tick by
    // hand.
    test::MinuterieManuelle& chrono() { return *horloge.minuteries().at(0); }
    // Ticks until the run timer stops; the number of ticks given.
    int tickejusquafin() {
        int ticks = 0;
        while (chrono().tick())
            ++ticks;
        return ticks;
    }
    float valeur(int i, int k = 0) const { return p->mesures.tabvaleur[size_t(i)][size_t(k)]; }

    // The members are constructed in declaration order, so p and horloge exist before moteur is
    // built on them.
    std::unique_ptr<Programme> p = std::make_unique<Programme>();
    test::HorlogeManuelle horloge;
    MoteurRun moteur{*p, horloge};
    std::vector<std::pair<int, int>> mesures, points;
    std::vector<Curseur> curseurs;
    std::vector<int> calculees;
    int commences = 0, termines = 0;
};

TEST_F(MoteurRunTest, ATimedRunTicksOnTheClocksTimerToItsEnd) {
    // At this speed the timer's interval is 1000.
    moteur.choisitvitesse(Vitesse::tempsreel);
    ASSERT_EQ(moteur.presse(), IssuePresse::demarre);
    EXPECT_TRUE(moteur.enmarche());
    EXPECT_EQ(commences, 1);
    EXPECT_TRUE(chrono().actif());
    EXPECT_EQ(chrono().intervalle(), 1000);
    // Pressing takes the first free slot, 0, and records the enzyme's name in it.
    EXPECT_EQ(p->mesures.numexp, 0);
    EXPECT_EQ(p->mesures.nomenzyme[0], QStringLiteral("Amylase"));

    // Samples 0 to 360, then the tick that ends the run.
    EXPECT_EQ(tickejusquafin(), 362);
    EXPECT_FALSE(moteur.enmarche());
    EXPECT_EQ(termines, 1);
    EXPECT_EQ(p->mesures.dernierpoint[0], 360);
    EXPECT_EQ(p->run.numero, 0);
    // The last sample's 360 seconds divided by 86400 seconds per day gives about 0.004167 days.
    EXPECT_NEAR(p->run.temps, 360.0 / 86400, 1e-12); // the last sample's second, in days
    // Each timed sample emits one echantillonmesure, 361 in all.
    ASSERT_EQ(mesures.size(), 361u);
    EXPECT_EQ(mesures.front(), std::make_pair(0, 0));
    EXPECT_EQ(mesures.back(), std::make_pair(360, 0));
    EXPECT_EQ(valeur(0), 50.0f);
    for (int i = 1; i <= 360; ++i)
        ASSERT_EQ(valeur(i), float(regledepas(valeur(i - 1), p->modele))) << i;
}

TEST_F(MoteurRunTest, SlidersMovedBetweenTicksBendTheCurveFromTheNextSample) {
    // The fastest timed speed ticks at interval 1.
    moteur.choisitvitesse(Vitesse::tresrapide);
    moteur.presse();
    EXPECT_EQ(chrono().intervalle(), 1);
    // Six ticks write samples 0 to 5.
    for (int i = 0; i <= 5; ++i)
        chrono().tick();
    const double avant = p->modele.Vm;
    // Moving the enzyme slider from 5 to 10 doubles Vm at once, even though the thumb is not yet
    // released.
    moteur.bougecurseur(Curseur::enzyme, 10, false);
    EXPECT_NEAR(p->modele.Vm, 2 * avant, 1e-9);
    chrono().tick();
    // The next tick writes sample 6 under the new enzyme amount, while sample 5 keeps the old one.
    EXPECT_EQ(p->mesures.tabenzyme[6][0], 10);
    EXPECT_EQ(p->mesures.tabenzyme[5][0], 5);

    // A stop keeps the samples reached; the next start takes a new slot.
    EXPECT_EQ(moteur.presse(), IssuePresse::arrete);
    EXPECT_FALSE(chrono().actif());
    // The stop leaves the end of slot 0 at the last sample written, 6.
    EXPECT_EQ(p->mesures.dernierpoint[0], 6);
    EXPECT_EQ(moteur.presse(), IssuePresse::demarre);
    EXPECT_EQ(p->mesures.numexp, 1);
    // A press while running stops the run again.
    moteur.presse();
}

TEST_F(MoteurRunTest, OnlyACommittedTemperatureAboveTheLimitDenatures) {
    moteur.choisitvitesse(Vitesse::tempsreel);
    moteur.presse();
    chrono().tick();
    // With the thumb still held, even 80 does not denature.
    moteur.bougecurseur(Curseur::temperature, 80, false); // held thumb
    EXPECT_FALSE(p->modele.denaturee);
    // A released 72, the limit itself, leaves the enzyme active. 73, just above it, denatures it.
    moteur.bougecurseur(Curseur::temperature, 72, true); // the amylase's own limit
    EXPECT_FALSE(p->modele.denaturee);
    moteur.bougecurseur(Curseur::temperature, 73, true);
    EXPECT_TRUE(p->modele.denaturee);
    moteur.bougecurseur(Curseur::temperature, 37, true);
    // After denaturation, even back at 37, four ticks consume nothing, so samples 1 to 4 equal
    // sample 0.
    for (int i = 0; i < 4; ++i)
        chrono().tick();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(valeur(i), valeur(0)) << i;
    // A press clears it: the next experiment works.
    moteur.presse();
    EXPECT_FALSE(p->modele.denaturee);
}

TEST_F(MoteurRunTest, AnInstantaneousRunIsWholeWithinThePress) {
    // No speed is chosen, so the press computes the whole run at once. It emits no runcommence, no
    // per-sample signals and one experiencecalculee(0).
    ASSERT_EQ(moteur.presse(), IssuePresse::instantane);
    EXPECT_FALSE(moteur.enmarche());
    EXPECT_FALSE(chrono().actif());
    EXPECT_EQ(commences, 0);
    EXPECT_EQ(calculees, std::vector<int>{0});
    EXPECT_EQ(p->mesures.dernierpoint[0], 360);
    EXPECT_EQ(valeur(0), 50.0f);
    EXPECT_NEAR(valeur(1), 49.3, 0.05);
    EXPECT_LT(valeur(360), 5.0f);
    EXPECT_TRUE(mesures.empty());
}

// Only the custom enzyme's names are the user's; a catalogue run's names are shown translated.
TEST_F(MoteurRunTest, ARunMarksItsNamesAsTypedOnlyWithTheCustomEnzyme) {
    // The custom name is set while enzymecreee is still false, so the first run keeps the
    // catalogue's "Amylase".
    p->reglages.nomenzymecreee = QStringLiteral("Amidon");
    ASSERT_EQ(moteur.presse(), IssuePresse::instantane);
    p->reglages.enzymecreee = true;
    ASSERT_EQ(moteur.presse(), IssuePresse::instantane);
    EXPECT_EQ(p->mesures.nomenzyme[0], QStringLiteral("Amylase"));
    EXPECT_EQ(p->mesures.nomenzyme[1], QStringLiteral("Amidon"));
    EXPECT_FALSE(p->mesures.nomssaisis[0]);
    EXPECT_TRUE(p->mesures.nomssaisis[1]);
}

TEST_F(MoteurRunTest, AnEleventhExperimentIsRefusedAtEverySpeedWithTheStoreUnchanged) {
    for (int i = 0; i < nbexperiences; ++i)
        ASSERT_EQ(moteur.presse(), IssuePresse::instantane);
    // A heap copy of the full store, so the refused presses can be compared against it.
    const auto avant = std::make_unique<Mesures>(p->mesures);
    for (Vitesse v :
         {Vitesse::instantane, Vitesse::tempsreel, Vitesse::rapide, Vitesse::tresrapide}) {
        SCOPED_TRACE(int(v));
        moteur.choisitvitesse(v);
        EXPECT_EQ(moteur.presse(), IssuePresse::limite);
        EXPECT_FALSE(moteur.enmarche());
        EXPECT_FALSE(chrono().actif());
        // numexp 9 is the last of the slots the ten presses filled.
        EXPECT_EQ(p->mesures.numexp, 9);
        EXPECT_EQ(p->mesures.tabvaleur, avant->tabvaleur);
        EXPECT_EQ(p->mesures.dernierpoint, avant->dernierpoint);
    }
    // The mode change empties the store, so ten sweeps fill the slots again and an eleventh is
    // refused in that mode too.
    moteur.changemode(ModeRepresentation::vitesseenzyme);
    for (int i = 0; i < nbexperiences; ++i)
        moteur.presse();
    EXPECT_EQ(moteur.presse(), IssuePresse::limite);
    EXPECT_EQ(p->mesures.numexp, 9);
}

// What each sweep writes: the swept factor as the sample index, the velocity of the other
// conditions, the swept slider moved point by point and left at its last position.
TEST_F(MoteurRunTest, EachSweepWritesItsWholeCurveAndMovesItsSlider) {
    struct Cas {
        ModeRepresentation mode;
        int dernier;
        Curseur curseur;
        int positionfinale;
    };
    // The sweeps run 0..90 for temperature, 0..140 for pH (sample i stores pH i / 10), 0..10 for
    // enzyme and 0..600 for substrate. The substrate slider stops at 100, so it moves 101 times.
    const Cas cas[] = {
        {ModeRepresentation::vitessetemperature, 90, Curseur::temperature, 90},
        {ModeRepresentation::vitesseph, 140, Curseur::ph, 140},
        {ModeRepresentation::vitesseenzyme, 10, Curseur::enzyme, 10},
        {ModeRepresentation::vitessesubstrat, 600, Curseur::substrat, 100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(codemode(c.mode));
        // Each mode change resets the store, so every case lands in slot 0 with numexp 0.
        moteur.changemode(c.mode);
        points.clear();
        curseurs.clear();
        ASSERT_EQ(moteur.presse(), IssuePresse::balaye);
        const Mesures& m = p->mesures;
        EXPECT_EQ(m.numexp, 0);
        EXPECT_EQ(m.dernierpoint[0], c.dernier);
        ASSERT_EQ(points.size(), size_t(c.dernier + 1));
        EXPECT_EQ(points.back(), std::make_pair(c.dernier, 0));
        // The slider positions are indexed by Curseur.
        EXPECT_EQ(moteur.conditions().curseurs[c.curseur], c.positionfinale);
        // One change for each position the slider takes, from 0 to the last it can reach.
        const auto bouges = std::count(curseurs.begin(), curseurs.end(), c.curseur);
        EXPECT_EQ(bouges, c.positionfinale + 1);
        for (int i = 0; i <= c.dernier; ++i) {
            const auto s = size_t(i);
            switch (c.mode) {
            case ModeRepresentation::vitessetemperature:
                ASSERT_EQ(m.tabtemperature[s][0], i);
                break;
            case ModeRepresentation::vitesseph:
                ASSERT_FLOAT_EQ(m.tabph[s][0], float(i / 10.0));
                break;
            case ModeRepresentation::vitesseenzyme:
                ASSERT_EQ(m.tabenzyme[s][0], i);
                break;
            default:
                ASSERT_EQ(m.tabsubstrat[s][0], i);
            }
        }
        EXPECT_FALSE(moteur.enmarche());
        EXPECT_TRUE(mesures.empty());
    }
    // The substrate sweep is a Michaelis-Menten hyperbola of the model's constants.
    EXPECT_NEAR(valeur(55), p->modele.Vm * 55 / (p->modele.Km + 55), 1e-5);
}

TEST_F(MoteurRunTest, TheTemperatureSweepDenaturesTheEnzymePastItsLimit) {
    // Lowers the amylase's denaturation limit to 50.
    p->reglages.tdenat[amylase] = 50;
    moteur.changemode(ModeRepresentation::vitessetemperature);
    moteur.presse();
    EXPECT_TRUE(p->modele.denaturee);
    // Sample 50 still has activity, and every point above 50 reads 0.
    EXPECT_GT(valeur(50), 0.5f);
    for (int i = 51; i <= 90; ++i)
        EXPECT_EQ(valeur(i), 0.0f) << i;
}

TEST_F(MoteurRunTest, TheAllostericPairSweepsASigmoidWithTheSubstrateSliderAtZero) {
    moteur.changemode(ModeRepresentation::vitessesubstrat);
    // This enzyme and substrate make the model allosteric, and the sweep leaves the substrate
    // slider at 0.
    moteur.choisitenzyme(threoninedesaminase);
    moteur.choisitsubstrat(threonine);
    moteur.presse();
    EXPECT_TRUE(p->modele.allosterie);
    EXPECT_EQ(moteur.conditions().curseurs.substrat, 0);
    // Under 2 % of the top at substrate 50, but over half of it by 300. That is the S-shape a
    // hyperbola from 0 would not give.
    EXPECT_LT(valeur(50), 0.02 * valeur(600));
    EXPECT_GT(valeur(300), 0.5 * valeur(600));
    for (int i : {100, 400})
        EXPECT_NEAR(valeur(i), vitesseallosterique(i, p->modele), 1e-6) << i;
}

TEST_F(MoteurRunTest, NoSweepWhileTheNumericValuesAreTheView) {
    moteur.changemode(ModeRepresentation::vitesseph);
    // With true passed, the press is refused as vuevaleurs: numexp stays at -1 and no point is
    // emitted.
    EXPECT_EQ(moteur.presse(true), IssuePresse::vuevaleurs);
    EXPECT_EQ(p->mesures.numexp, -1);
    EXPECT_TRUE(points.empty());
}

TEST_F(MoteurRunTest, AModeChangeClearsEverythingAndLeavesThreonineOutsideTheSubstrateSweep) {
    moteur.changemode(ModeRepresentation::vitessesubstrat);
    moteur.choisitsubstrat(threonine);
    // The released pH slider is set to 40 before the sweep, so the reset to 70 can be checked
    // after the mode change.
    moteur.bougecurseur(Curseur::ph, 40, true);
    moteur.presse();
    p->mesures.courbeaffichee[0] = false;
    p->mesures.xmax = 100;

    // The change to the pH sweep resets the store, display flags and bounds (0..140 by 0..4). It
    // brings the substrate back to amidon, the pH slider to 70 and the model temperature to 37.
    moteur.changemode(ModeRepresentation::vitesseph);
    const Mesures& m = p->mesures;
    EXPECT_EQ(m.moderepresentation, ModeRepresentation::vitesseph);
    EXPECT_EQ(m.numexp, -1);
    EXPECT_EQ(m.dernierpoint[0], 0);
    EXPECT_TRUE(m.courbeaffichee[0]);
    EXPECT_EQ((std::array{m.xmin, m.xmax, m.ymin, m.ymax}), (std::array<int16_t, 4>{0, 140, 0, 4}));
    EXPECT_EQ(moteur.conditions().substrat, amidon);
    EXPECT_EQ(moteur.conditions().curseurs.ph, 70);
    EXPECT_EQ(p->modele.temperature, 37);
}

TEST_F(MoteurRunTest, SlidersAreClampedAndAProgramSetAtTheSamePlaceDoesNothing) {
    // Out-of-range positions are clamped: 200 becomes 140 and -5 becomes 0.
    moteur.bougecurseur(Curseur::ph, 200, true);
    EXPECT_EQ(moteur.conditions().curseurs.ph, 140);
    moteur.bougecurseur(Curseur::temperature, -5, true);
    EXPECT_EQ(moteur.conditions().curseurs.temperature, 0);
    curseurs.clear();
    // From the starting substrate of 50, setting 50 emits nothing. 600 is clamped to 100 and emits
    // one change, and 100 again emits nothing.
    moteur.positionne(Curseur::substrat, 50);
    moteur.positionne(Curseur::substrat, 600);
    moteur.positionne(Curseur::substrat, 100);
    EXPECT_EQ(curseurs, std::vector<Curseur>{Curseur::substrat});
    EXPECT_EQ(moteur.conditions().curseurs.substrat, 100);
}

TEST_F(MoteurRunTest, LabelsComeFromTheListsOrTheCustomEnzyme) {
    moteur.choisitenzyme(threoninedesaminase);
    moteur.choisitsubstrat(glucose);
    moteur.choisitautremol(isoleucine);
    // The enzyme label is cut to its first 13 characters, giving "Thréonine dés" and, with the
    // custom name, "Lipase pancré".
    EXPECT_EQ(moteur.etiquettes(),
              (QStringList{QStringLiteral("Thréonine dés"), QStringLiteral("Glucose"),
                           QStringLiteral("Isoleucine")}));
    p->reglages.enzymecreee = true;
    p->reglages.nomenzymecreee = QStringLiteral("Lipase pancréatique");
    // With the custom enzyme, the substrate label reads "Substrat". The third label takes the name
    // matching the chosen custom inhibitor, here the first of the two names.
    moteur.nommeinhibiteurscrees(QStringLiteral("Orlistat"), QStringLiteral("Autre"));
    moteur.choisitinhibiteurcree(inhibiteurnoncompetitif);
    EXPECT_EQ(moteur.etiquettes(),
              (QStringList{QStringLiteral("Lipase pancré"), QStringLiteral("Substrat"),
                           QStringLiteral("Orlistat")}));
}

} // namespace
} // namespace orvane
