// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/loisvitesse.h"
#include "support/fenetretest.h"

#include <QMenuBar>
#include <QSignalSpy>

namespace orvane {
namespace {

// Fixture for runs: each test starts and stops runs with demarre() and advances timed runs one
// sample at a time with tick(); every tick writes the next sample into the current slot.
class RunTest : public test::FenetreTest {
  protected:
    // Samples 0 to `dernier` of a timed run, driven tick by tick.
    void echantillons(int dernier) {
        // The bound is inclusive, so echantillons(7) calls tick() eight times, for samples 0
        // through 7.
        for (int i = 0; i <= dernier; ++i)
            tick();
    }
    // tabvaleur is indexed as [sample][slot], so valeur(1, 1) is sample 1 of the second
    // experiment; k defaults to slot 0.
    float valeur(int i, int k = 0) { return mesures().tabvaleur[i][k]; }
};

// At the fixture's default speed one press computes the whole curve: the run is already over when
// demarre() returns, slot 0 holds samples 0 to 360, and the counter label shows numexp plus one.
TEST_F(RunTest, InstantaneousRunStoresAndDrawsTheWholeCurve) {
    demarre();
    EXPECT_EQ(mesures().numexp, 0);
    EXPECT_EQ(mesures().dernierpoint[0], 360);
    EXPECT_EQ(valeur(0), 50.0f);
    EXPECT_NEAR(valeur(1), 49.3, 0.05);
    EXPECT_EQ(mesures().nomenzyme[0], QStringLiteral("Amylase"));
    EXPECT_EQ(mesures().nomsubstrat[0], QStringLiteral("Amidon"));
    EXPECT_EQ(mesures().nomautremol[0], QStringLiteral("Aucune"));
    EXPECT_EQ(c().lblnumexp->text(), QStringLiteral("1"));
    EXPECT_TRUE(c().lbltemps->text().isEmpty());
    EXPECT_FALSE(fenetre->moteur().enmarche());
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Démarrer"));

    // Counts strongly red pixels in the rendered graph; more than 300 shows that a red curve was
    // drawn.
    const QImage img = fenetre->cadregraphique()->zone()->rendu();
    int rouges = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            // The comparison adds 0 or 1 per pixel.
            rouges += qRed(px) > 200 && qGreen(px) < 80 && qBlue(px) < 80;
        }
    EXPECT_GT(rouges, 300);
}

// At the fastest timed speed the run goes on its own timer, so the button reads Stop and the
// substrate slider is locked until test::attends sees the run end by itself, with a limit of
// 10000.
TEST_F(RunTest, VeryFastRunEndsByItself) {
    vitesse(m().mnurapide2);
    demarre();
    EXPECT_TRUE(fenetre->moteur().enmarche());
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("A&rrêter"));
    EXPECT_FALSE(c().hscsubstrat->isEnabled());
    EXPECT_TRUE(test::attends([&] { return !fenetre->moteur().enmarche(); }, 10000));
    EXPECT_EQ(mesures().dernierpoint[0], 360);
    EXPECT_EQ(p->run.numero, 0);
    EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Démarrer"));
    EXPECT_TRUE(c().hscsubstrat->isEnabled());
    EXPECT_TRUE(m().mnufichier->menuAction()->isEnabled());
    // The elapsed time and the pointer tell the last sample's time in one unit: 6 minutes.
    EXPECT_EQ(c().lbltemps->text(), QStringLiteral(" 6' 0\""));
    EXPECT_EQ(f().lblptrxencours->text(), QStringLiteral(" 6' 0\""));
    // Each timed sample must equal regledepas applied to the previous one with the current model;
    // ASSERT stops at the first mismatch, and << i names the failing sample.
    for (int i = 1; i <= 360; ++i)
        ASSERT_EQ(valeur(i), float(regledepas(valeur(i - 1), p->modele))) << i;
}

// In real time the first tick shows 0'0" and the starting substrate "50, 00", and the second tick
// shows 0'1"; only the ", " separator's place is checked after that.
TEST_F(RunTest, TicksShowTimeAndSubstrate) {
    vitesse(m().mnutempsreel);
    demarre();
    tick();
    EXPECT_EQ(c().lbltemps->text(), QStringLiteral(" 0' 0\""));
    EXPECT_EQ(c().lblIPinterpolee->text(), QStringLiteral("50, 00"));
    tick();
    EXPECT_EQ(c().lbltemps->text(), QStringLiteral(" 0' 1\""));
    EXPECT_EQ(c().lblIPinterpolee->text().right(4).left(2), QStringLiteral(", "));
    // A second press stops the timed run, so no timer outlives the test.
    demarre();
}

// Stopping after samples 0 to 7 leaves dernierpoint[0] at 7; the next press takes slot 1 and
// restarts run.numero at 0, so the following tick writes slot 1 and slot 0 stays at 7.
TEST_F(RunTest, StoppingKeepsTheSamplesReachedAndTheNextPressTakesANewSlot) {
    vitesse(m().mnutempsreel);
    demarre();
    echantillons(7);
    demarre();
    EXPECT_FALSE(fenetre->moteur().enmarche());
    EXPECT_EQ(mesures().dernierpoint[0], 7);
    demarre();
    EXPECT_EQ(mesures().numexp, 1);
    EXPECT_EQ(p->run.numero, 0);
    tick();
    EXPECT_EQ(mesures().dernierpoint[0], 7);
    EXPECT_EQ(mesures().dernierpoint[1], 0);
    demarre();
}

// A committed 73 flags denaturation at once, and from sample 6 on the value repeats sample 5 even
// after the slider is back at 37; the temperature is still recorded with each sample.
TEST_F(RunTest, CommittedTemperatureAboveTheLimitDenaturesFromTheNextSample) {
    vitesse(m().mnutempsreel);
    demarre();
    echantillons(5);
    c().hscrtemperature->setValue(73); // a committed position, as a key or a click gives
    EXPECT_TRUE(p->modele.denaturee);
    echantillons(3);
    c().hscrtemperature->setValue(37);
    echantillons(3);
    for (int i = 6; i <= 12; ++i)
        EXPECT_EQ(valeur(i), valeur(5)) << i;
    EXPECT_EQ(mesures().tabtemperature[6][0], 73);
    EXPECT_EQ(mesures().tabtemperature[12][0], 37);
    demarre();
    demarre(); // a new start clears the denaturation
    EXPECT_FALSE(p->modele.denaturee);
    echantillons(2);
    // In the fresh slot 1 the value falls from sample 0 to sample 1, so activity is back.
    EXPECT_LT(valeur(1, 1), valeur(0, 1));
    demarre();
}

// While the slider is held down the values pass through 80 and back to 40; only the position at
// release counts, so there is no denaturation and the substrate keeps falling.
TEST_F(RunTest, DragThroughTheLimitAndBackDoesNotDenature) {
    vitesse(m().mnutempsreel);
    demarre();
    echantillons(3);
    QSlider* t = c().hscrtemperature;
    t->setSliderDown(true);
    t->setValue(80);
    EXPECT_EQ(c().lbltemperature->text(), QStringLiteral("80"));
    EXPECT_EQ(p->modele.Vm, 0); // the profile alone already stops the enzyme at 80
    t->setValue(40);
    t->setSliderDown(false); // release: the committed position is 40
    EXPECT_FALSE(p->modele.denaturee);
    echantillons(2);
    EXPECT_LT(valeur(5), valeur(4));
    demarre();

    // Committing exactly the limit does not denature either.
    t->setValue(72);
    demarre();
    EXPECT_FALSE(p->modele.denaturee);
    demarre();
}

// Ten presses at the default speed fill slots 0 to 9; an eleventh press at each of four speeds
// must show one message and leave the data, the timer and the idle controls as they were.
TEST_F(RunTest, EleventhExperimentIsRefusedAtEverySpeed) {
    for (int i = 0; i < 10; ++i)
        demarre();
    ASSERT_EQ(mesures().numexp, 9);
    // A snapshot of the measures, so each speed's attempt can be compared with the state before
    // it.
    const auto copie = std::make_unique<Mesures>(mesures());
    for (QAction* v : {m().mnuinstantane, m().mnutempsreel, m().mnurapide1, m().mnurapide2}) {
        SCOPED_TRACE(v->text().toStdString());
        vitesse(v);
        // Clearing the recorded dialogs makes each speed count only its own message.
        dialogues.appels.clear();
        demarre();
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  QStringLiteral("Le logiciel ne peut afficher plus de 10 expériences."));
        EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane"));
        EXPECT_EQ(mesures().numexp, 9);
        EXPECT_FALSE(fenetre->moteur().enmarche());
        EXPECT_FALSE(fenetre->moteur().minuterieactive());
        EXPECT_EQ(c().btnstart->text(), QStringLiteral("&Démarrer"));
        EXPECT_TRUE(c().hscsubstrat->isEnabled());
        EXPECT_TRUE(m().mnuedition->menuAction()->isEnabled());
        EXPECT_EQ(mesures().tabvaleur, copie->tabvaleur);
        EXPECT_EQ(mesures().dernierpoint, copie->dernierpoint);
        EXPECT_EQ(mesures().nomenzyme, copie->nomenzyme);
    }
}

// During a real-time run each listed shortcut must not fire its action, the listed menus and
// buttons are disabled, and four sliders stay live while the substrate slider is locked.
TEST_F(RunTest, DuringARunMenusAndTheirShortcutsAreDeadButFourSlidersLive) {
    vitesse(m().mnutempsreel);
    demarre();
    struct Raccourci {
        QAction* action;
        QKeyCombination touche;
    };
    const Raccourci raccourcis[] = {
        {m().mnuouvrir, Qt::CTRL | Qt::Key_O},
        {m().mnuenregistrer, Qt::CTRL | Qt::Key_S},
        {m().mnuimprimergraphique, Qt::CTRL | Qt::Key_P},
        {m().mnuquitter, Qt::CTRL | Qt::Key_Q},
        {m().mnueffacertout, Qt::SHIFT | Qt::Key_Delete},
        {m().mnueffacerderniere, {Qt::Key_Delete}},
        {m().mnugraphique, {Qt::Key_F2}},
        {m().mnuvaleurs, {Qt::Key_F3}},
        {m().mnutableau, {Qt::Key_F4}},
        {m().mnurapide2, Qt::CTRL | Qt::Key_F4},
        {m().mnuinstantane, Qt::CTRL | Qt::Key_F5},
    };
    for (const Raccourci& r : raccourcis) {
        SCOPED_TRACE(r.action->text().toStdString());
        QSignalSpy declenche(r.action, &QAction::triggered);
        touche(r.touche);
        EXPECT_EQ(declenche.count(), 0);
    }
    for (QAction* menu : m().menusrun())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    EXPECT_FALSE(f().btnRAZ->isEnabled());
    EXPECT_FALSE(f().btnimprimer->isEnabled());
    EXPECT_FALSE(f().btnExperiences->isEnabled());
    EXPECT_FALSE(c().cboenzyme->isEnabled());
    EXPECT_TRUE(f().frvaffich->isEnabled());
    EXPECT_TRUE(c().btnstart->isEnabled());
    for (QSlider* s : {c().hscrtemperature, c().hscrph, c().hscrenzyme, c().sldautremol})
        EXPECT_TRUE(s->isEnabled());
    EXPECT_FALSE(c().hscsubstrat->isEnabled());
    EXPECT_TRUE(m().mnutempsreel->isChecked());

    // Once the run is stopped, F3 fires its action again, which shows the shortcuts come back with
    // the menus.
    demarre();
    QSignalSpy vue(m().mnuvaleurs, &QAction::triggered);
    touche({Qt::Key_F3});
    EXPECT_EQ(vue.count(), 1);
    EXPECT_FALSE(f().frvaffich->isEnabled());
}

TEST_F(RunTest, QuitAnsweredNoKeepsATimedRunGoing) {
    vitesse(m().mnurapide1);
    demarre();
    dialogues.reponses = {ReponseMessage::non};
    EXPECT_FALSE(fenetre->close());
    EXPECT_TRUE(fenetre->moteur().minuterieactive());
    EXPECT_TRUE(test::attends([&] { return p->run.numero >= 2; }, 5000));
    demarre();
}

// The pH slider counts tenths: 75 shows "7,5", 120 shows "12" with no decimals, and after
// QLocale::setDefault switches to English, 123 shows "12.3".
TEST_F(RunTest, SliderLabelsFollowTheLocale) {
    c().hscrph->setValue(75);
    EXPECT_EQ(c().lblph->text(), QStringLiteral("7,5"));
    EXPECT_EQ(c().hscrph->toolTip(), QStringLiteral("7,5"));
    c().hscrph->setValue(120);
    EXPECT_EQ(c().lblph->text(), QStringLiteral("12"));
    QLocale::setDefault(QLocale(QLocale::English));
    c().hscrph->setValue(123);
    EXPECT_EQ(c().lblph->text(), QStringLiteral("12.3"));

    c().hscsubstrat->setValue(64);
    EXPECT_EQ(c().lblsubstrat->text(), QStringLiteral("64"));
    EXPECT_EQ(c().lblIPinterpolee->text(), QStringLiteral("64"));
    c().hscrenzyme->setValue(8);
    EXPECT_EQ(c().hscrenzyme->toolTip(), QStringLiteral("8"));
}

// Setting the enzyme slider to 10 during a run makes Vm twice its value at the start, within 1e-9,
// and the next sample records 10.
TEST_F(RunTest, SlidersRecomputeTheRateDuringARun) {
    vitesse(m().mnutempsreel);
    demarre();
    const double avant = p->modele.Vm;
    c().hscrenzyme->setValue(10);
    EXPECT_NEAR(p->modele.Vm, 2 * avant, 1e-9);
    echantillons(1);
    EXPECT_EQ(mesures().tabenzyme[1][0], 10);
    demarre();
}

} // namespace
} // namespace orvane
