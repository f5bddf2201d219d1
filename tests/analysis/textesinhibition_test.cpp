// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/csvinhibition.h"
#include "analysis/textesinhibition.h"
#include "analysis/tracesinhibition.h"
#include "support/applicationfrancaise.h"
#include "support/tubesinhibition.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace orvane {
namespace {

const QLocale fr(QLocale::French, QLocale::France);

// The page's words in French, as the program has them.
class TextesInhibition : public ::testing::Test {
  protected:
    void TearDown() override { appliquelangue(Langue::francais); }

    test::ApplicationFrancaise application;
};

// Counts of 0, 1 and 2 in each language's plural forms: French takes the singular for 0 and 1,
// English for 1 only.
TEST_F(TextesInhibition, CountsTakeTheirLanguagesPluralForms) {
    const struct {
        Langue langue;
        int n;
        const char* attendu;
    } cas[] = {
        {Langue::francais, 0, "0 point retenu à 0 quantité d'inhibiteur."},
        {Langue::francais, 1,
         "1 point retenu à 1 quantité d'inhibiteur. 1 point écarté : substrat ou vitesse nul, "
         "négatif ou hors plage. 1 ligne n'est pas trois nombres."},
        {Langue::francais, 2,
         "2 points retenus à 2 quantités d'inhibiteur. 2 points écartés : substrat ou vitesse "
         "nul, négatif ou hors plage. 2 lignes ne sont pas trois nombres."},
        {Langue::anglais, 0, "0 points kept at 0 amounts of inhibitor."},
        {Langue::anglais, 1,
         "1 point kept at 1 amount of inhibitor. 1 point left out: substrate or velocity zero, "
         "negative or out of range. 1 line is not three numbers."},
        {Langue::anglais, 2,
         "2 points kept at 2 amounts of inhibitor. 2 points left out: substrate or velocity "
         "zero, negative or out of range. 2 lines are not three numbers."},
    };
    for (const auto& c : cas) {
        appliquelangue(c.langue);
        // n levels of one kept point each, n points left out.
        EtudeInhibition e;
        e.niveaux.resize(size_t(c.n));
        for (NiveauInhibition& niveau : e.niveaux)
            niveau.retenus.points.resize(1);
        if (c.n > 0)
            e.niveaux.front().retenus.ecartes = c.n;
        EXPECT_EQ(texteretenusinhibition(e, c.n), QString::fromUtf8(c.attendu))
            << codelangue(c.langue).toStdString() << ' ' << c.n;
    }
}

// The quantity that halves Vm comes from a line: beyond the quantities studied, the page says
// it was read off the line's extension.
TEST_F(TextesInhibition, AQuantityHalvingVmBeyondTheQuantitiesIsMarkedExtrapolated) {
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
        etudieinhibition(test::tubesexacts({.ki = 5, .kiprime = 5}, {0, 3, 6, 10}));
    ASSERT_EQ(proche.constante.genre, GenreConstante::demivm);
    EXPECT_LT(proche.constante.valeur.valeur, 10);
    EXPECT_FALSE(extrapolee(proche));
    EXPECT_FALSE(texteconstante(proche, fr).contains(QStringLiteral("extrapol")));
}

// Tubes at a negative quantity are a slip: left out with their own reason, never a level.
TEST_F(TextesInhibition, TubesAtANegativeQuantityAreLeftOutAndCounted) {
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
    for (const QByteArray& ligne : csv.split('\n')) {
        if (ligne.contains(",-3,") || ligne.contains(",-6,")) {
            EXPECT_TRUE(ligne.endsWith("\"non\"\r")) << ligne.toStdString();
        }
    }

    // The control and slips only: one quantity, not a missing control.
    const EtudeInhibition seule = etudieinhibition(test::tubesexacts({.ki = 4}, {0, -3, -6}));
    EXPECT_EQ(seule.refus, RefusInhibition::unniveau);
    EXPECT_EQ(texteretenusinhibition(seule, 1),
              QStringLiteral("12 points retenus à 1 quantité d'inhibiteur. 24 points écartés : "
                             "quantité d'inhibiteur négative. 1 ligne n'est pas trois nombres."));
}

// The words say what the intervals show, and the numbers carry their units.
TEST_F(TextesInhibition, WordsClaimNoMoreThanTheTestsAndNumbersCarryTheirUnits) {
    const EtudeInhibition competitive =
        etudieinhibition(test::tubesexacts({.ki = 4}, {0, 3, 6, 10}));
    ASSERT_EQ(competitive.classe, ClasseInhibition::competitive);
    EXPECT_EQ(textechangement(competitive),
              QStringLiteral("Km apparent augmente, Vm : sans variation décelable"));
    const QString ki = texteconstante(competitive, fr);
    EXPECT_TRUE(ki.startsWith(QStringLiteral("Ki = 4,0"))) << ki.toStdString();
    EXPECT_TRUE(ki.contains(QStringLiteral(" u.a. (IC 95 % : "))) << ki.toStdString();
    const QString pente = textepente(competitive.km, ConstanteApparente::km, fr);
    EXPECT_TRUE(pente.startsWith(QStringLiteral("pente 10,0"))) << pente.toStdString();
    EXPECT_TRUE(pente.contains(QStringLiteral(" g/l/u.a. (IC 99 % : "))) << pente.toStdString();
    EXPECT_TRUE(textepente(competitive.vm, ConstanteApparente::vm, fr)
                    .contains(QStringLiteral(" g/l/s/u.a. (IC 99 % : ")));

    const EtudeInhibition noncompetitive =
        etudieinhibition(test::tubesexacts({.ki = 6, .kiprime = 6}, {0, 3, 6, 10}));
    ASSERT_EQ(noncompetitive.classe, ClasseInhibition::noncompetitive);
    EXPECT_EQ(textechangement(noncompetitive),
              QStringLiteral("Km apparent : sans variation décelable, Vm diminue"));
    EXPECT_TRUE(texteconstante(noncompetitive, fr).contains(QStringLiteral(" u.a. (IC 95 % : ")));
}

// The verdict's line and the models' table show the same constant with the same digits, its
// interval open above or not.
TEST_F(TextesInhibition, TheVerdictAndTheTableWriteAConstantAlike) {
    for (const Estimation& ki :
         {Estimation{12.345, 1.2, 10.1, std::numeric_limits<double>::infinity(), false, true},
          Estimation{12.345, 0.012, 12.3214, 12.3686}}) {
        EtudeInhibition e = etudieinhibition(test::tubesexacts({.ki = 4}, {0, 3, 6, 10}), false);
        e.constante.valeur = ki;
        ConstanteKi k;
        k.ki = ki;
        k.force = {1 / ki.valeur, 0, 0, 0};
        k.fini = true;
        const QStringList table = texteki(k, fr).split(QLatin1Char('\n'));
        ASSERT_EQ(table.size(), 2);
        const QString ligne = texteconstante(e, fr);
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("Ki = ") + table[0] + QLatin1Char(' ')))
            << ligne.toStdString() << " | " << table.join('|').toStdString();
        EXPECT_TRUE(ligne.endsWith(QStringLiteral(": ") + table[1] + QLatin1Char(')')))
            << ligne.toStdString() << " | " << table.join('|').toStdString();
    }
    EXPECT_EQ(texteki(std::nullopt, fr), QStringLiteral("—"));
}

} // namespace
} // namespace orvane
