#include "files/fichierexperiences.h"
#include "files/fixtures.h"
#include "model/aleatoire.h"
#include "support/imprimeqt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::FichierMain;

// The float a seven-significant-digit decimal text gives back.
float septchiffres(float v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.6e", double(v));
    return std::strtof(tampon, nullptr);
}

std::unique_ptr<ContenuFichier> magasinplein() {
    auto c = std::make_unique<ContenuFichier>();
    Aleatoire alea(99);
    Mesures& m = c->mesures;
    for (size_t k = 0; k < nbexperiences; ++k) {
        m.dernierpoint[k] = int16_t(60 * k);
        m.nomenzyme[k] = QStringLiteral("Enz, %1 é").arg(k);
        m.nomsubstrat[k] = QStringLiteral("Sub %1").arg(k);
        m.nomautremol[k] = QStringLiteral("Autre « %1 »").arg(k);
        for (size_t i = 0; i < nbechantillons; ++i) {
            const float r = alea.tire();
            const float magnitude = std::pow(10.0f, float(int(i % 25) - 12));
            m.tabvaleur[i][k] = (r - 0.5f) * magnitude;
            m.tabtemperature[i][k] = int16_t(int(i * 37 + k) % 65536 - 32768);
            m.tabph[i][k] = float(i) / 10.0f;
            m.tabsubstrat[i][k] = int16_t(i);
            m.tabautremol[i][k] = int16_t(-int(k));
            m.tabenzyme[i][k] = int16_t(k * 3);
        }
    }
    m.numexp = 9;
    m.moderepresentation = 2;
    c->reglages.enzymecreee = -1;
    c->reglages.kmcree = 12.5;
    c->reglages.vmcree = 0.3;
    c->reglages.nomenzymecreee = QStringLiteral("Lipase, pancréatique");
    c->reglages.simulealea = -1;
    c->reglages.amplitudealea = 0.07f;
    c->listes = {QStringLiteral("Pepsine"), QStringLiteral("Gélatine"), QStringLiteral("TLCC")};
    return c;
}

TEST(FichierExperiences, FullStoreSurvivesSaveAndLoad) {
    const auto c = magasinplein();
    const QByteArray octets = ecritfichier(c->reglages, c->mesures, c->listes);
    EXPECT_EQ(octets.count("\r\n"), lignesfichier);
    EXPECT_TRUE(octets.endsWith("\r\n"));
    EXPECT_EQ(octets.count('\n'), lignesfichier);

    const auto lu = litfichier(octets);
    ASSERT_TRUE(lu);
    const Mesures& a = c->mesures;
    const Mesures& b = lu->mesures;
    for (size_t k = 0; k < nbexperiences; ++k)
        for (size_t i = 0; i < nbechantillons; ++i) {
            ASSERT_EQ(b.tabvaleur[i][k], septchiffres(a.tabvaleur[i][k])) << k << "/" << i;
            ASSERT_EQ(b.tabph[i][k], septchiffres(a.tabph[i][k]));
            ASSERT_EQ(b.tabtemperature[i][k], a.tabtemperature[i][k]);
            ASSERT_EQ(b.tabsubstrat[i][k], a.tabsubstrat[i][k]);
            ASSERT_EQ(b.tabautremol[i][k], a.tabautremol[i][k]);
            ASSERT_EQ(b.tabenzyme[i][k], a.tabenzyme[i][k]);
        }
    EXPECT_EQ(b.dernierpoint, a.dernierpoint);
    EXPECT_EQ(b.nomenzyme, a.nomenzyme);
    EXPECT_EQ(b.nomautremol, a.nomautremol);
    EXPECT_EQ(b.numexp, 9);
    EXPECT_EQ(b.moderepresentation, 2);
    EXPECT_EQ(lu->listes, c->listes);
    EXPECT_EQ(lu->reglages.nomenzymecreee, QStringLiteral("Lipase, pancréatique"));
    EXPECT_EQ(lu->reglages.kmcree, 12.5);
    EXPECT_EQ(lu->reglages.vmcree, 0.3);
    EXPECT_EQ(lu->reglages.enzymecreee, -1);
    EXPECT_EQ(lu->reglages.simulealea, -1);
    EXPECT_EQ(lu->reglages.amplitudealea, 0.07f);
}

TEST(FichierExperiences, HandWrittenStartUpFile) {
    FichierMain f;
    f.numexp = "0";
    f.dernierpoints[0] = "1";
    f.etiquettes[0] = "\"Amylase\",\"Amidon\",\"Aucune\"";
    f.echantillons = {{0, "50,37,7,50,0,5"}, {1, "49.33726,37,7,50,0,5"}};
    const auto lu = litfichier(f.octets());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->reglages.kmcree, 10);
    EXPECT_EQ(lu->reglages.nomic, QStringLiteral("IC"));
    EXPECT_EQ(lu->mesures.xmax, 360);
    EXPECT_EQ(lu->mesures.ymax, 50);
    EXPECT_EQ(lu->mesures.numexp, 0);
    EXPECT_EQ(lu->mesures.dernierpoint[0], 1);
    EXPECT_EQ(lu->mesures.tabvaleur[1][0], 49.33726f);
    EXPECT_EQ(lu->mesures.tabautremol[1][0], 0);
    EXPECT_EQ(lu->mesures.tabenzyme[1][0], 5);
    EXPECT_EQ(lu->listes[1], QStringLiteral("Amidon"));
}

TEST(FichierExperiences, CommasAndWindows1252Accents) {
    FichierMain f;
    f.ligne1 = "#TRUE#,12.5,0.3,80,-2,3.5,6,\"Lipase, pancr\xe9"
               "atique\",\"Huile\",\"C\",\"N\",#TRUE#";
    f.ligne3 = "#FALSE#,0,140,0,4,0,2,\"Pepsine\",\"G\xe9latine\",\"Aucune\"";
    f.etiquettes[3] = "\"Trypsine\",\"Ovalbumine\",\"Glyc\xe9rol\"";
    const auto lu = litfichier(f.octets());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->reglages.nomenzymecreee, QStringLiteral("Lipase, pancréatique"));
    EXPECT_EQ(lu->reglages.tdenatcree, 80);
    EXPECT_EQ(lu->reglages.actionph, -2);
    EXPECT_EQ(lu->reglages.actiontemperature, 3.5);
    EXPECT_EQ(lu->reglages.tressensibleph, -1);
    EXPECT_EQ(lu->listes[1], QStringLiteral("Gélatine"));
    EXPECT_EQ(lu->mesures.nomautremol[3], QStringLiteral("Glycérol"));
}

TEST(FichierExperiences, BlankLinesAfterTheLastSampleAreAccepted) {
    FichierMain f;
    f.fin = "\r\n\r\n";
    EXPECT_TRUE(litfichier(f.octets()));
}

TEST(FichierExperiences, DamagedFilesAreRefusedWhole) {
    struct Cas {
        const char* nom;
        QByteArray octets;
    };
    const auto avec = [](auto modifie) {
        FichierMain f;
        modifie(f);
        return f.octets();
    };
    const QByteArray complet = FichierMain().octets();
    const Cas cas[] = {
        {"empty", QByteArray()},
        {"truncated", complet.left(complet.size() - 500)},
        {"last line cut", complet.left(complet.size() - 4)},
        {"trailing data", avec([](FichierMain& f) { f.fin = "1,2,3\r\n"; })},
        {"mode 7", avec([](FichierMain& f) {
             f.ligne3 = "#FALSE#,0,360,0,50,0,7,\"Amylase\",\"Amidon\",\"Aucune\"";
         })},
        {"text in a numeric field", avec([](FichierMain& f) {
             f.echantillons = {{5, "abc,0,0,0,0,0"}};
         })},
        {"numexp 10", avec([](FichierMain& f) { f.numexp = "10"; })},
        {"numexp -2", avec([](FichierMain& f) { f.numexp = "-2"; })},
        {"last sample 601", avec([](FichierMain& f) { f.dernierpoints[4] = "601"; })},
        {"negative last sample", avec([](FichierMain& f) { f.dernierpoints[0] = "-1"; })},
        {"not a number", avec([](FichierMain& f) {
             f.echantillons = {{9, "nan,0,0,0,0,0"}};
         })},
        {"infinite", avec([](FichierMain& f) {
             f.echantillons = {{9, "1e60,0,0,0,0,0"}};
         })},
        {"integer overflow", avec([](FichierMain& f) {
             f.echantillons = {{9, "0,99999,0,0,0,0"}};
         })},
        {"boolean as word", avec([](FichierMain& f) { f.ligne2 = "TRUE,0"; })},
        {"missing field", avec([](FichierMain& f) {
             f.echantillons = {{9, "0,0,0,0,0"}};
         })},
        {"unclosed quote", avec([](FichierMain& f) { f.etiquettes[2] = "\"a,\"b\",\"c"; })},
    };
    for (const Cas& c : cas)
        EXPECT_FALSE(litfichier(c.octets)) << c.nom;
}

} // namespace
} // namespace orvane
