// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/inhibition.h"
#include "analysis/textesinhibition.h"
#include "support/applicationfrancaise.h"
#include "support/balayagesinhibition.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

// Four sweeps at the largest noise, seeded, through the run engine and the store.
EtudeInhibition etude(const test::Inhibiteur& inh, const std::vector<int>& quantites,
                      uint32_t graine, bool bruit = true) {
    // Each study gets its own Programme, so the sweeps and measures of one call never mix with
    // those of another.
    auto p = std::make_unique<Programme>();
    // Noise is raised to its largest only when asked; the noiseless tests pass bruit = false and
    // get the model's exact tubes.
    if (bruit)
        test::bruitmaximal(*p);
    // The seed is set after the noise settings and before any sweep, so the random draws the
    // sweeps make follow from it.
    p->alea.initialise(graine);
    const SourceInhibition s = test::balayagesinhibition(*p, inh, quantites);
    // EXPECT rather than ASSERT, so a mismatch between sweeps is reported with its message and the
    // study is still run and returned.
    EXPECT_TRUE(s.incoherence.isEmpty()) << s.incoherence.toStdString();
    return etudieinhibition(s.points);
}

// Both bounds count: an x equal to bas or haut lies in the interval, so dans(20, e) holds for an
// interval of 18 to 20.
bool dans(double x, const Estimation& e) {
    return e.bas <= x && x <= e.haut;
}

// Three seeds give three noise draws; the verdict and the constant must come out the same under
// each.
TEST(Inhibition, TlccOnTrypsinIsCompetitiveWithItsKi) {
    for (uint32_t graine : {1u, 2u, 3u}) {
        SCOPED_TRACE(graine);
        const EtudeInhibition e = etude(test::tlcctrypsine, {0, 3, 6, 10}, graine);
        // Asserted first, so that reading niveaux[2] below cannot run past the end.
        ASSERT_EQ(e.refus, RefusInhibition::aucun);
        ASSERT_EQ(e.niveaux.size(), 4u);
        // Levels follow the order of the quantities {0, 3, 6, 10}, so index 2 is quantity 6.
        EXPECT_EQ(e.niveaux[2].quantite, 6);
        // The level keeps all twelve tubes of its sweep.
        EXPECT_EQ(e.niveaux[2].retenus.points.size(), 12u);
        EXPECT_EQ(e.km.tendance, Tendance::hausse);
        EXPECT_EQ(e.vm.tendance, Tendance::inchangee);
        // Km rising with Vm unchanged is the first row of the verdict table below.
        EXPECT_EQ(e.classe, ClasseInhibition::competitive);
        // Km + i on gelatine (Km 20): Km (1 + i/Ki) with Ki = 20, and a slope of 1.
        ASSERT_EQ(e.constante.genre, GenreConstante::ki);
        // Km 20 becoming 20 + i means Km (1 + i/Ki) with Km/Ki = 1, so Ki = 20 and the Km replot's
        // slope is 1.
        EXPECT_TRUE(dans(20, e.constante.valeur))
            << e.constante.valeur.bas << " to " << e.constante.valeur.haut;
        // The interval must be strictly around the estimate on both sides, not collapsed onto it.
        EXPECT_LT(e.constante.valeur.bas, e.constante.valeur.valeur);
        EXPECT_GT(e.constante.valeur.haut, e.constante.valeur.valeur);
        EXPECT_TRUE(dans(1, e.km.pente));
    }
}

// The sweeps are run here rather than through etude, because the check needs p->modele after the
// last sweep, which etude discards.
TEST(Inhibition, Glucose6POnHexokinaseIsNonCompetitiveWithTheQuantityHalvingVm) {
    for (uint32_t graine : {1u, 2u, 3u}) {
        SCOPED_TRACE(graine);
        auto p = std::make_unique<Programme>();
        test::bruitmaximal(*p);
        p->alea.initialise(graine);
        const SourceInhibition s =
            test::balayagesinhibition(*p, test::glucose6phexokinase, {0, 3, 6, 10});
        const EtudeInhibition e = etudieinhibition(s.points);
        EXPECT_EQ(e.km.tendance, Tendance::inchangee);
        EXPECT_EQ(e.vm.tendance, Tendance::baisse);
        EXPECT_EQ(e.classe, ClasseInhibition::noncompetitive);
        // Vm - i/12 is half of Vm at i = 6 Vm; the model's Vm is that of the last sweep plus
        // its quantity's share.
        const double vm0 = p->modele.Vm + 10.0 / 12;
        ASSERT_EQ(e.constante.genre, GenreConstante::demivm);
        EXPECT_TRUE(dans(6 * vm0, e.constante.valeur))
            << 6 * vm0 << " not in " << e.constante.valeur.bas << " to " << e.constante.valeur.haut;
        // The Vm replot against the quantity must allow its slope of -1/12.
        EXPECT_TRUE(dans(-1.0 / 12, e.vm.pente));
    }
}

// Two close quantities under heavy noise: the intervals cannot tell, and the study says so.
TEST(Inhibition, AnAmbiguousPairIsUndetermined) {
    // Both a competitive and a non-competitive inhibitor, at quantities 0 and 1 under full noise
    // with seed 7.
    for (const test::Inhibiteur* inh : {&test::tlcctrypsine, &test::glucose6phexokinase}) {
        SCOPED_TRACE(inh->nom);
        const EtudeInhibition e = etude(*inh, {0, 1}, 7);
        EXPECT_EQ(e.refus, RefusInhibition::aucun);
        EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
        // No class, so no constant is named either.
        EXPECT_EQ(e.constante.genre, GenreConstante::aucune);
    }
}

// Without noise, each inhibitor of the simulator is named at once; the custom ones too.
TEST(Inhibition, EveryInhibitorWithoutNoiseIsNamed) {
    // Noise off, so the seed of 1 plays no part; each case carries the class it must get.
    for (const test::CasInhibiteur& c : test::inhibiteurssimulateur) {
        SCOPED_TRACE(c.inhibiteur->nom);
        const EtudeInhibition e = etude(*c.inhibiteur, {0, 2, 5, 8}, 1, false);
        EXPECT_EQ(e.classe, c.classe);
        EXPECT_NE(e.constante.genre, GenreConstante::aucune);
    }
}

TEST(Inhibition, StudiesItCannotMakeAreRefused) {
    // A single quantity; no quantity 0.
    EXPECT_EQ(etude(test::tlcctrypsine, {0, 0}, 1).refus, RefusInhibition::unniveau);
    EXPECT_EQ(etude(test::tlcctrypsine, {2, 6}, 1).refus, RefusInhibition::sanszero);
    // The allosteric enzyme's sigmoid curves, with isoleucine as the second molecule.
    const test::Inhibiteur isoleucine{"isoleucine", threoninedesaminase, threonine,
                                      orvane::isoleucine, inhibiteurcreeaucun};
    // A quantity of 5 against 0, yet the sigmoid curves stop the study before any class is made.
    const EtudeInhibition e = etude(isoleucine, {0, 5}, 1);
    EXPECT_EQ(e.refus, RefusInhibition::sigmoide);
    EXPECT_EQ(e.classe, ClasseInhibition::indeterminee);
}

// classe turns the tendencies of Km, Vm and their quotient into a class; any combination outside
// the listed patterns gives indeterminee.
TEST(Inhibition, TheVerdictFollowsWhichConstantChanges) {
    using T = Tendance;
    using C = ClasseInhibition;
    const struct {
        T km, vm, quotient;
        C attendue;
    } cas[] = {
        {T::hausse, T::inchangee, T::indeterminee, C::competitive},
        {T::inchangee, T::baisse, T::baisse, C::noncompetitive},
        {T::baisse, T::baisse, T::inchangee, C::incompetitive},
        {T::baisse, T::baisse, T::hausse, C::mixte},
        {T::baisse, T::baisse, T::indeterminee, C::indeterminee},
        {T::hausse, T::baisse, T::hausse, C::mixte},
        {T::hausse, T::indeterminee, T::hausse, C::indeterminee},
        {T::indeterminee, T::baisse, T::baisse, C::indeterminee},
        {T::inchangee, T::inchangee, T::inchangee, C::indeterminee},
        {T::inchangee, T::hausse, T::baisse, C::indeterminee}, // an activator
        {T::hausse, T::hausse, T::inchangee, C::indeterminee},
    };
    // On failure the three tendencies are printed as their enum numbers.
    for (const auto& c : cas)
        EXPECT_EQ(classe(c.km, c.vm, c.quotient), c.attendue)
            << int(c.km) << ' ' << int(c.vm) << ' ' << int(c.quotient);
}

// A replot's slope decides a change only when its interval excludes 0, and no change only when
// the interval keeps the change over the quantities within the value at 0.
TEST(Inhibition, AReplotTellsARiseAFallNoChangeOrNothing) {
    const std::vector<double> q{0, 5, 10};
    // Builds the three levels of the line a + b i, each with standard error erreur and an interval
    // of two errors either side.
    const auto valeurs = [](double a, double b, double erreur) {
        std::vector<Estimation> v;
        for (double i : {0.0, 5.0, 10.0})
            v.push_back({a + b * i, erreur, a + b * i - 2 * erreur, a + b * i + 2 * erreur});
        return v;
    };
    // a = 20, b = 1 gives 20, 25 and 30, each within 2 of its value: a clear rise.
    EXPECT_EQ(replot(q, valeurs(20, 1, 1), 10).tendance, Tendance::hausse);
    EXPECT_EQ(replot(q, valeurs(1, -0.05, 0.01), 10).tendance, Tendance::baisse);
    // A flat line at 1 with errors of 0.01: the change over 0 to 10 stays well inside the value at
    // 0.
    EXPECT_EQ(replot(q, valeurs(1, 0, 0.01), 10).tendance, Tendance::inchangee);
    // The same flat line with errors that allow it to double.
    EXPECT_EQ(replot(q, valeurs(1, 0, 0.2), 10).tendance, Tendance::inchangee);
    // At an error of 0.3 the interval no longer rules a change out nor shows one, so nothing is
    // decided; at 0.2 no change still holds.
    EXPECT_EQ(replot(q, valeurs(1, 0, 0.3), 10).tendance, Tendance::indeterminee);
    // One quantity only: no line.
    EXPECT_FALSE(replot({0, 0}, valeurs(1, 0, 0.01), 10).droitevalide);
    // Levels scattered beyond their errors widen the slope's interval.
    std::vector<Estimation> disperses = valeurs(20, 1, 0.1);
    // The middle level moves by 3, thirty times its stated error of 0.1.
    disperses[1].valeur += 3;
    const Replot r = replot(q, disperses, 10);
    // The slope's error must grow more than fivefold from that scatter alone.
    EXPECT_GT(r.pente.erreurtype, 5 * replot(q, valeurs(20, 1, 0.1), 10).pente.erreurtype);
    // A change shown at 99 % but not at 99.9 %: too weak to make a class of two changes.
    const Replot faible = replot(q, valeurs(1, -0.008, 0.014), 10);
    // The fall is found at the replot's level yet not marked certain.
    EXPECT_EQ(faible.tendance, Tendance::baisse);
    EXPECT_FALSE(faible.changementcertain);
    EXPECT_TRUE(replot(q, valeurs(1, -0.05, 0.01), 10).changementcertain);
    // Exact values: the rounding floor keeps the slope's error above zero.
    EXPECT_GT(replot(q, valeurs(1, 0, 0), 10).pente.erreurtype, 0);
    // With zero errors the flat line is still judged unchanged, not undetermined.
    EXPECT_EQ(replot(q, valeurs(1, 0, 0), 10).tendance, Tendance::inchangee);
}

// Levels 1.2, 0.8 and 0.4 at quantities 0, 4 and 8: half of 1.2 is 0.6, reached at quantity 6.
TEST(Inhibition, TheQuantityHalvingVmComesFromTheVmReplot) {
    const std::vector<double> q{0, 4, 8};
    std::vector<Estimation> v;
    for (double i : q)
        v.push_back({1.2 - 0.1 * i, 0.01, 0, 0});
    const Replot r = replot(q, v, 10);
    const auto i = demivm(r, 10);
    // demivm returns an optional; asserted before dereferencing.
    ASSERT_TRUE(i);
    EXPECT_NEAR(i->valeur, 6, 1e-9);
    EXPECT_GT(i->erreurtype, 0);
    EXPECT_LT(i->bas, 6);
    EXPECT_GT(i->haut, 6);
    // A rising line halves nothing.
    for (Estimation& e : v)
        e.valeur = 2.4 - e.valeur;
    // Reflected as 2.4 - v the levels become 1.2, 1.6 and 2.0, a rise, so no halving quantity
    // exists.
    EXPECT_FALSE(demivm(replot(q, v, 10), 10));
}

// Tubes of a model of the four, at Km 40 and Vm 2, with a small alternating error; and a
// subtractive non-competitive inhibitor that brings Vm near 0, which none of them describes.
std::vector<PointInhibition> synthetiques(double ki, double kiprime, bool soustractif = false) {
    std::vector<PointInhibition> p;
    int n = 0;
    // Four quantities times twelve substrates from 50 to 600 make the 48 tubes checked below.
    for (double i : {0.0, 3.0, 6.0, 10.0})
        for (double s = 50; s <= 600; s += 50) {
            // A Ki of 0 stands for no competitive part: the factor on Km stays 1.
            const double a = 1 + (ki > 0 ? i / ki : 0);
            // Likewise a Ki' of 0 leaves the factor on the substrate term at 1.
            const double b = 1 + (kiprime > 0 ? i / kiprime : 0);
            // The subtractive case takes 0.19 off Vm per unit: 2 at quantity 0, 0.1 at quantity
            // 10.
            const double vm = soustractif ? 2 - 0.19 * i : 2;
            // For a competitive Ki of 4 at i = 3 and s = 50: a = 1.75, b = 1, v = 100 / (70 + 50)
            // = 0.833.
            const double v = vm * s / (40 * a + s * b);
            // The error alternates by tube count: the first tube (n = 1) gets +0.002, the second
            // -0.002.
            p.push_back({s, i, v + (++n % 2 ? 0.002 : -0.002)});
        }
    return p;
}

TEST(Inhibition, TheGlobalFitsPickTheModelTheTubesCameFrom) {
    const struct {
        const char* nom;
        double ki, kiprime;
        ModeleInhibition modele;
        ClasseInhibition classe;
        GenreConstante constante;
    } cas[] = {
        {"competitive", 4, 0, ModeleInhibition::competitif, ClasseInhibition::competitive,
         GenreConstante::ki},
        {"uncompetitive", 0, 6, ModeleInhibition::incompetitif, ClasseInhibition::incompetitive,
         GenreConstante::kiprime},
        {"non-competitive", 6, 6, ModeleInhibition::noncompetitif, ClasseInhibition::noncompetitive,
         GenreConstante::demivm},
        {"mixed", 3, 9, ModeleInhibition::mixte, ClasseInhibition::mixte, GenreConstante::ki},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const EtudeInhibition e = etudieinhibition(synthetiques(c.ki, c.kiprime));
        EXPECT_EQ(e.classe, c.classe);
        EXPECT_EQ(e.constante.genre, c.constante);
        const ModelesInhibition& m = e.modeles;
        // The tubes come from one of the models, so not every model may be judged bad.
        EXPECT_FALSE(m.tousmauvais);
        const AjustementGlobal& juste = m.de(c.modele);
        ASSERT_EQ(juste.etat, EtatAjustement::reussi);
        // Every true model was built with Km 40 and Vm 2.
        EXPECT_NEAR(juste.Km.valeur, 40, 1);
        EXPECT_NEAR(juste.Vm.valeur, 2, 0.02);
        if (c.ki > 0) {
            // ki is optional and may be non-finite; both are checked before its value is read.
            ASSERT_TRUE(juste.ki && juste.ki->fini);
            EXPECT_NEAR(juste.ki->ki.valeur, c.ki, 0.05 * c.ki);
            EXPECT_TRUE(dans(c.ki, juste.ki->ki));
        }
        if (c.kiprime > 0) {
            ASSERT_TRUE(juste.kiprime && juste.kiprime->fini);
            EXPECT_TRUE(dans(c.kiprime, juste.kiprime->ki));
        }
        // Every model, right or wrong, must fit all 48 tubes, score no better AICc than the true
        // one, and reach no lower sum of squares than the mixed model, beyond a relative 1e-9 of
        // rounding.
        for (const AjustementGlobal& a : m.ajustements) {
            SCOPED_TRACE(int(a.modele));
            ASSERT_EQ(a.etat, EtatAjustement::reussi);
            EXPECT_EQ(a.points, 48);
            EXPECT_GE(a.aicc, juste.aicc);
            EXPECT_GE(a.sommecarres, m.de(ModeleInhibition::mixte).sommecarres * (1 - 1e-9));
            if (a.modele == ModeleInhibition::mixte) {
                // The mixed model carries no p, while every other model has one, judged against
                // the mixed fit.
                EXPECT_FALSE(a.p);
            } else if (&a == &juste) {
                // The true model's p must exceed 0.01; each wrong one falls below it.
                EXPECT_GT(*a.p, 0.01);
            } else {
                ASSERT_TRUE(a.p);
                EXPECT_LT(*a.p, 0.01) << "the wrong model passes the F test";
            }
        }
    }
    // The competitive Ki's interval in the verdict is the global fit's.
    const EtudeInhibition e = etudieinhibition(synthetiques(4, 0));
    // Exact equality: the verdict's Ki value is the competitive fit's own number.
    EXPECT_EQ(e.constante.valeur.valeur, e.modeles.de(ModeleInhibition::competitif).ki->ki.valeur);
}

TEST(Inhibition, WhenEveryModelFitsBadlyTheStudySaysSoAndTheReplotStillNamesTheClass) {
    // Vm falling by a fixed amount per unit matches none of the four models.
    const EtudeInhibition e = etudieinhibition(synthetiques(0, 0, true));
    EXPECT_TRUE(e.modeles.tousmauvais);
    for (const AjustementGlobal& a : e.modeles.ajustements)
        EXPECT_LT(a.plackfit.value_or(1), seuilmauvais) << int(a.modele);
    EXPECT_EQ(e.classe, ClasseInhibition::noncompetitive);
    ASSERT_EQ(e.constante.genre, GenreConstante::demivm);
    // Vm = 2 - 0.19 i is halved where 0.19 i = 1, at i = 1/0.19, about 5.26.
    EXPECT_NEAR(e.constante.valeur.valeur, 1 / 0.19, 0.1);
    // A textbook inhibitor fits: no such warning.
    EXPECT_FALSE(etudieinhibition(synthetiques(6, 6)).modeles.tousmauvais);
}

TEST(Inhibition, WithoutProfilesTheIntervalsAreTheStandardErrors) {
    // Profiles off: the Km intervals come from the standard errors alone.
    const EtudeInhibition e = etudieinhibition(synthetiques(4, 0), false);
    EXPECT_EQ(e.classe, ClasseInhibition::competitive);
    // Level 1 is quantity 3.
    const Estimation& km = e.niveaux[1].michaelis.Km;
    // Symmetric about the logarithm of Km.
    EXPECT_NEAR(std::log(km.haut) - std::log(km.valeur), std::log(km.valeur) - std::log(km.bas),
                1e-9);
    // With profiles the Km interval changes, but the constant's value stays within 1e-6.
    const EtudeInhibition profils = etudieinhibition(synthetiques(4, 0), true);
    EXPECT_NE(profils.niveaux[1].michaelis.Km.haut, km.haut);
    EXPECT_NEAR(profils.constante.valeur.valeur, e.constante.valeur.valeur, 1e-6);
}

TEST(Inhibition, TheTubesKeptAreCountedInFrench) {
    // Held for the whole test, so the texts compared below come out in French.
    const test::ApplicationFrancaise application;
    std::vector<PointInhibition> p = synthetiques(4, 0);
    EXPECT_EQ(texteretenusinhibition(etudieinhibition(p)),
              QStringLiteral("48 points retenus à 4 quantités d'inhibiteur."));
    // One tube with substrate 0 and one with a negative velocity are dropped, leaving 48; the
    // second argument of 3 is the count of lines that are not three numbers.
    p.push_back({0, 3, 0.5});
    p.push_back({100, 3, -0.01});
    EXPECT_EQ(texteretenusinhibition(etudieinhibition(p), 3),
              QStringLiteral("48 points retenus à 4 quantités d'inhibiteur. 2 points écartés : "
                             "substrat ou vitesse nul, négatif ou hors plage. 3 lignes ne sont "
                             "pas trois nombres."));
    // A lone negative velocity leaves 0 points at 1 level; the text takes the singular for 0 and
    // 1.
    EXPECT_EQ(texteretenusinhibition(etudieinhibition({{50, 0, -1}}), 1),
              QStringLiteral("0 point retenu à 1 quantité d'inhibiteur. 1 point écarté : "
                             "substrat ou vitesse nul, négatif ou hors plage. 1 ligne n'est pas "
                             "trois nombres."));
}

// The sweeps a study takes must differ by the inhibitor's quantity only.
TEST(SourceInhibition, SweepsThatDifferOtherwiseAreNamedInFrench) {
    auto p = std::make_unique<Programme>();
    const EntreesModele base{trypsine, gelatine, tlcc, 0, 85, 45, 10, 4};
    const auto avec = [&](auto change) {
        // Reset before each pair, so the indices {0, 1} passed below name the two sweeps run just
        // after.
        p->mesures.numexp = -1;
        // The reference sweep has no inhibitor, its slider at 7.
        test::balayagesubstrat(*p, {trypsine, gelatine, aucune, 0, 85, 45, 10, 7});
        EntreesModele e = base;
        change(e);
        // The second sweep is base, with TLCK at 4, after change has altered at most one input.
        test::balayagesubstrat(*p, e);
        return sourceinhibition(p->mesures, {0, 1}, 50, 50);
    };
    const SourceInhibition bonne = avec([](EntreesModele&) {});
    EXPECT_TRUE(bonne.incoherence.isEmpty());
    // Two sweeps of twelve tubes each.
    ASSERT_EQ(bonne.points.size(), 24u);
    // "Aucune" with its slider at 7 is the level 0.
    EXPECT_EQ(bonne.points.front().i, 0);
    EXPECT_EQ(bonne.points.back().i, 4);
    EXPECT_EQ(bonne.points.back().s, 600);
    // The last point's velocity is the store's value at substrate 600.
    EXPECT_EQ(bonne.points.back().v, double(p->mesures.tabvaleur[600][1]));
    const struct {
        void (*change)(EntreesModele&);
        const char* message;
    } cas[] = {
        {[](EntreesModele& e) { e.enzyme = hexokinase; }, "l'enzyme"},
        {[](EntreesModele& e) { e.substrat = ovalbumine; }, "le substrat"},
        {[](EntreesModele& e) { e.temperature = 40; }, "la température"},
        {[](EntreesModele& e) { e.ph = 80; }, "le pH"},
        {[](EntreesModele& e) { e.enzymeqte = 9; }, "la quantité d'enzyme"},
    };
    // Each case changes one input, and the message must name that input and the two experiments.
    for (const auto& c : cas) {
        const SourceInhibition s = avec(c.change);
        EXPECT_EQ(s.incoherence,
                  QStringLiteral("Ces expériences diffèrent par %1 : Exp. 1 et Exp. 2.")
                      .arg(QString::fromUtf8(c.message)));
    }
    // Two inhibitors, each at a quantity.
    p->mesures.numexp = -1;
    test::balayagesubstrat(*p, base);
    test::balayagesubstrat(*p, {trypsine, gelatine, aucune, 0, 85, 45, 10, 0});
    test::balayagesubstrat(*p, {trypsine, gelatine, glycerol, 0, 85, 45, 10, 3});
    // Exp. 1 holds TLCK at 4 and Exp. 3 glycerol at 3: two different inhibitors in one study.
    EXPECT_EQ(sourceinhibition(p->mesures, {0, 1, 2}, 50, 50).incoherence,
              QStringLiteral("Ces expériences diffèrent par l'inhibiteur : Exp. 1 et Exp. 3."));
    // An inhibitor at quantity 0 is no inhibitor.
    test::balayagesubstrat(*p, {trypsine, gelatine, glycerol, 0, 85, 45, 10, 0});
    // Index 3 is glycerol at quantity 0, which counts as no inhibitor, so it agrees with TLCK at
    // 4.
    const SourceInhibition zero = sourceinhibition(p->mesures, {0, 3}, 50, 50);
    EXPECT_TRUE(zero.incoherence.isEmpty());
    EXPECT_EQ(quantiteinhibiteur(p->mesures, 3), 0);
}

} // namespace
} // namespace orvane
