// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesinhibition.h"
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

} // namespace
} // namespace orvane
