// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierexperiences.h"
#include "files/fixtures.h"
#include "fuzz/proprietes.h"
#include "model/aleatoire.h"
#include "model/bornesreglages.h"
#include "model/catalogue.h"
#include "support/imprimeqt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::FichierMain;

// The float a seven-significant-digit decimal text gives back.
float septchiffres(float v) {
    // "%.6e" writes one digit before the point and six after, seven significant in all; strtof
    // turns that text back into a float. For example, 0.1f gives "1.000000e-01" and back 0.1f.
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.6e", double(v));
    return std::strtof(tampon, nullptr);
}

// Fills every experiment and every sample from a fixed seed, so failures repeat from run to run.
std::unique_ptr<ContenuFichier> magasinplein() {
    auto c = std::make_unique<ContenuFichier>();
    Aleatoire alea(99);
    Mesures& m = c->mesures;
    for (size_t k = 0; k < nbexperiences; ++k) {
        // Experiment k ends at sample 60×k: 0 for the first, 540 for the tenth.
        m.dernierpoint[k] = int16_t(60 * k);
        // Names carry commas, accents and guillemets to exercise quoting and the Windows-1252
        // encoding.
        m.nomenzyme[k] = QStringLiteral("Enz, %1 é").arg(k);
        m.nomsubstrat[k] = QStringLiteral("Sub %1").arg(k);
        m.nomautremol[k] = QStringLiteral("Autre « %1 »").arg(k);
        for (size_t i = 0; i < nbechantillons; ++i) {
            const float r = alea.tire();
            // The exponent runs from -12 to 12 as i goes through 25 samples, so values span 1e-12
            // to 1e12.
            const float magnitude = std::pow(10.0f, float(int(i % 25) - 12));
            m.tabvaleur[i][k] = (r - 0.5f) * magnitude;
            // Sweeps the whole 16-bit range: i×37+k modulo 65536, minus 32768.
            m.tabtemperature[i][k] = int16_t(int(i * 37 + k) % 65536 - 32768);
            m.tabph[i][k] = float(i) / 10.0f;
            m.tabsubstrat[i][k] = int16_t(i);
            m.tabautremol[i][k] = int16_t(-int(k));
            m.tabenzyme[i][k] = int16_t(k * 3);
        }
    }
    m.numexp = 9;
    m.moderepresentation = ModeRepresentation::vitesseph;
    c->reglages.enzymecreee = true;
    c->reglages.kmcree = 12;
    c->reglages.vmcree = 0.3;
    c->reglages.nomenzymecreee = QStringLiteral("Lipase, pancréatique");
    c->reglages.simulealea = true;
    c->reglages.amplitudealea = 0.07f;
    c->listes = {QStringLiteral("Pepsine"), QStringLiteral("Gélatine"), QStringLiteral("TLCC")};
    return c;
}

TEST(FichierExperiences, FullStoreSurvivesSaveAndLoad) {
    const auto c = magasinplein();
    const QByteArray octets = ecritfichier(c->reglages, c->mesures, c->listes);
    // Every line ends in CR LF, the last one too, and no bare LF appears, since both counts equal
    // lignesfichier.
    EXPECT_EQ(octets.count("\r\n"), lignesfichier);
    EXPECT_TRUE(octets.endsWith("\r\n"));
    EXPECT_EQ(octets.count('\n'), lignesfichier);

    const auto lu = litfichier(octets);
    ASSERT_TRUE(lu);
    const Mesures& a = c->mesures;
    const Mesures& b = lu->mesures;
    for (size_t k = 0; k < nbexperiences; ++k)
        for (size_t i = 0; i < nbechantillons; ++i) {
            // Floats come back as their seven-digit rounding; the 16-bit fields come back exactly.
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
    EXPECT_EQ(b.moderepresentation, ModeRepresentation::vitesseph);
    EXPECT_EQ(lu->listes, c->listes);
    EXPECT_EQ(lu->reglages.nomenzymecreee, QStringLiteral("Lipase, pancréatique"));
    EXPECT_EQ(lu->reglages.kmcree, 12);
    EXPECT_EQ(lu->reglages.vmcree, 0.3);
    EXPECT_TRUE(lu->reglages.enzymecreee);
    EXPECT_TRUE(lu->reglages.simulealea);
    EXPECT_EQ(lu->reglages.amplitudealea, 0.07f);
}

// Every field at its place: a writer that swapped two neighbours (the bounds, the two custom
// actions, the two inhibitor names, the other molecule and the enzyme) would differ.
TEST(FichierExperiences, WriterGivesTheHandWrittenFileByteForByte) {
    Reglages r;
    r.enzymecreee = true;
    r.kmcree = 12;
    r.vmcree = 0.3;
    r.tdenatcree = 80;
    r.actionph = -3;
    r.actiontemperature = 4;
    r.phoptimal = 6;
    r.nomenzymecreee = QStringLiteral("Lipase, pancréatique");
    r.nomsubstratcree = QStringLiteral("Huile \"vierge\" α");
    r.nomic = QStringLiteral("IC 2");
    r.nominc = QStringLiteral("INC 1");
    r.tdenatvariable = true;
    r.amplitudetdenat = 3;
    r.simulealea = true;
    r.amplitudealea = 0.07f;
    auto m = std::make_unique<Mesures>();
    m->xmin = 5;
    m->xmax = 90;
    m->ymin = -1;
    m->ymax = 4;
    m->moderepresentation = ModeRepresentation::vitesseph;
    m->numexp = 1;
    m->dernierpoint[0] = 2;
    m->dernierpoint[1] = 1;
    // The third experiment has only an enzyme name; its empty names are written as "".
    const std::array<QString, 3> etiquettes[] = {
        {QStringLiteral("Pepsine"), QStringLiteral("Gélatine"), QStringLiteral("Aucune")},
        {QStringLiteral("Trypsine"), QStringLiteral("Ovalbumine"), QStringLiteral("TLCC")},
        {QStringLiteral("Ancienne"), QString(), QString()}};
    for (size_t k = 0; k < 3; ++k) {
        m->nomenzyme[k] = etiquettes[k][0];
        m->nomsubstrat[k] = etiquettes[k][1];
        m->nomautremol[k] = etiquettes[k][2];
    }
    const auto echantillon = [&](size_t i, size_t k, float v, int16_t t, float ph, int16_t s,
                                 int16_t a, int16_t e) {
        m->tabvaleur[i][k] = v;
        m->tabtemperature[i][k] = t;
        m->tabph[i][k] = ph;
        m->tabsubstrat[i][k] = s;
        m->tabautremol[i][k] = a;
        m->tabenzyme[i][k] = e;
    };
    // The values exercise each float form: an exponent (1.5e-7), rounding to seven digits
    // (12345678) and exactly seven digits (123456.7).
    echantillon(0, 0, 0.5f, 37, 7, 50, 3, 5);
    echantillon(1, 0, 1.5e-7f, -12, 6.5f, 0, 10, 2);
    echantillon(2, 0, 12345678, 90, 14, 600, 0, 0);
    echantillon(0, 1, -2.25f, 0, 0.1f, 1, 0, 0);
    echantillon(1, 1, 123456.7f, 0, 0, 0, 0, 0);
    echantillon(2, 1, 0.0001f, 0, 0, 0, 0, 0);
    // The last sample of the last experiment, with both 16-bit extremes.
    echantillon(600, 9, 1e-5f, -32768, 0, 32767, 0, 0);

    FichierMain f;
    f.ligne1 = "#TRUE#,12,0.3,80,-3,4,6,\"Lipase, pancr\xe9"
               "atique\",\"Huile 'vierge' ?\",\"IC 2\",\"INC 1\",#FALSE#";
    f.ligne2 = "#TRUE#,3";
    f.ligne3 = "#TRUE#,0.07,90,5,4,-1,2,\"Pepsine\",\"G\xe9latine\",\"TLCC\"";
    f.numexp = "1";
    f.dernierpoints[0] = "2";
    f.dernierpoints[1] = "1";
    f.etiquettes[0] = "\"Pepsine\",\"G\xe9latine\",\"Aucune\"";
    f.etiquettes[1] = "\"Trypsine\",\"Ovalbumine\",\"TLCC\"";
    f.etiquettes[2] = "\"Ancienne\",\"\",\"\"";
    // Sample rows are numbered k×601+i: experiment 1 sample 0 is 601, and experiment 9 sample 600
    // is 9×601+600 = 6009.
    f.echantillons = {{0, "0.5,37,7,50,3,5"},
                      {1, "1.5E-07,-12,6.5,0,10,2"},
                      {2, "1.234568E+07,90,14,600,0,0"},
                      {601, "-2.25,0,0.1,1,0,0"},
                      {602, "123456.7,0,0,0,0,0"},
                      {603, "0.0001,0,0,0,0,0"},
                      {6009, "1E-05,-32768,0,32767,0,0"}};
    const QByteArray attendu = f.octets();
    const QByteArray ecrit = ecritfichier(
        r, *m, {QStringLiteral("Pepsine"), QStringLiteral("Gélatine"), QStringLiteral("TLCC")});
    // Sizes are compared first; then line by line so the failure names the first line that
    // differs.
    ASSERT_EQ(ecrit.size(), attendu.size());
    const QList<QByteArray> lignesattendues = attendu.split('\n');
    const QList<QByteArray> lignesecrites = ecrit.split('\n');
    for (qsizetype i = 0; i < lignesattendues.size(); ++i)
        ASSERT_EQ(lignesecrites[i].toStdString(), lignesattendues[i].toStdString())
            << "line " << i + 1;
}

// The largest file the writer can give: every number at its longest, every name as long as
// the program lets it be. It loads, and stays far below the size the reader accepts.
TEST(FichierExperiences, LargestPossibleFileLoadsAndIsFarBelowTheReadLimit) {
    Reglages r;
    r.kmcree = 50;
    r.vmcree = 2.3;
    r.actionph = -10;
    r.actiontemperature = -10;
    // Every name is at longueurmaxnom characters.
    r.nomenzymecreee = r.nomsubstratcree = r.nomic = r.nominc =
        QString(longueurmaxnom, QChar(0xe9));
    r.amplitudealea = 0.03f;
    auto m = std::make_unique<Mesures>();
    m->xmin = m->xmax = m->ymin = m->ymax = -32768;
    m->numexp = 9;
    for (size_t k = 0; k < nbexperiences; ++k) {
        m->dernierpoint[k] = 600;
        m->nomenzyme[k] = m->nomsubstrat[k] = QString(13, QChar(0xe9));
        m->nomautremol[k] = QString(longueurmaxnom, QChar(0xe9));
        for (size_t i = 0; i < nbechantillons; ++i) {
            // The longest float text: minus sign, seven digits and a two-digit negative exponent,
            // 13 characters.
            m->tabvaleur[i][k] = m->tabph[i][k] = -1.234567e-38f;
            // -32768 is the longest 16-bit text, six characters.
            m->tabtemperature[i][k] = m->tabsubstrat[i][k] = -32768;
            m->tabautremol[i][k] = m->tabenzyme[i][k] = -32768;
        }
    }
    const std::array<QString, 3> listes{QString::fromUtf8(textesenzymes[threoninedesaminase]),
                                        QString(longueurmaxnom, QChar(0xe9)),
                                        QString(longueurmaxnom, QChar(0xe9))};
    const QByteArray octets = ecritfichier(r, *m, listes);
    // Each of the 10×601 = 6010 sample rows is 13+6+13+6+6+6 = 50 characters, plus 5 commas and CR
    // LF, so 57 bytes.
    EXPECT_GE(octets.size(), 6010 * 57);
    // The largest file stays under an eighth of what the reader accepts.
    EXPECT_LT(octets.size(), taillemaximalefichier / 8);
    EXPECT_EQ(fuzz::verifieecriture(r, *m, listes), "");
}

// The fractions the settings dialog stores come back as the same numbers, so that a saved file
// always loads.
TEST(FichierExperiences, EverySettingsDialogFractionSavesAndLoadsBack) {
    const auto m = std::make_unique<Mesures>();
    const std::array<QString, 3> listes;
    // Each Vm slider position from 0 up, with the noise position clamped into its own range of 1
    // to amplitudealeapourcentmax.
    for (int k = 0; k <= vmcreedixiemesmax; ++k) {
        Reglages r;
        r.vmcree = vmcreedeposition(k);
        r.amplitudealea = amplitudealeadeposition(std::clamp(k, 1, amplitudealeapourcentmax));
        const auto lu = litfichier(ecritfichier(r, *m, listes));
        ASSERT_TRUE(lu) << k;
        // Exact equality: the seven-digit text must give back the very number the dialog stored,
        // not a neighbour.
        EXPECT_EQ(lu->reglages.vmcree, r.vmcree);
        EXPECT_EQ(lu->reglages.amplitudealea, r.amplitudealea);
    }
}

// A file does not say which slots were run with the custom enzyme: the slots named as the file's
// custom enzyme and substrate are, and their names are then never translated.
TEST(FichierExperiences, SlotsNamedAsTheCustomEnzymeReadAsTyped) {
    const auto c = std::make_unique<ContenuFichier>();
    c->reglages.nomenzymecreee = QStringLiteral("Amylase");
    c->reglages.nomsubstratcree = QStringLiteral("Amidon cuit à point");
    // Only slot 0 matches both custom names; slot 1 shares just the enzyme and slot 2 just the
    // substrate.
    const std::array<std::array<const char*, 2>, 3> noms{{
        {"Amylase", "Amidon cuit à"}, // the custom names, cut to 13 characters as runs store them
        {"Amylase", "Amidon"},        // a catalogue run that shares the enzyme's name
        {"Pepsine", "Amidon cuit à"},
    }};
    for (size_t k = 0; k < noms.size(); ++k) {
        c->mesures.nomenzyme[k] = QString::fromUtf8(noms[k][0]);
        c->mesures.nomsubstrat[k] = QString::fromUtf8(noms[k][1]);
        c->mesures.nomautremol[k] = QStringLiteral("Aucune");
    }
    c->mesures.numexp = 2;
    const auto lu = litfichier(ecritfichier(c->reglages, c->mesures, c->listes));
    ASSERT_TRUE(lu);
    // Only the first flag is true; the braces set the other slots to false.
    EXPECT_EQ(lu->mesures.nomssaisis, (std::array<bool, nbexperiences>{true}));
}

TEST(FichierExperiences, HandWrittenStartUpFile) {
    FichierMain f;
    f.numexp = "0";
    f.dernierpoints[0] = "1";
    f.etiquettes[0] = "\"Amylase\",\"Amidon\",\"Aucune\"";
    // 49.33726 has seven significant digits and must read back as the same float.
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
    // The quoted name keeps its comma in one field, and the final #TRUE# sets tressensibleph.
    FichierMain f;
    f.ligne1 = "#TRUE#,12,0.3,80,-2,3,6,\"Lipase, pancr\xe9"
               "atique\",\"Huile\",\"C\",\"N\",#TRUE#";
    f.ligne3 = "#FALSE#,0,140,0,4,0,2,\"Pepsine\",\"G\xe9latine\",\"Aucune\"";
    f.etiquettes[3] = "\"Trypsine\",\"Ovalbumine\",\"Glyc\xe9rol\"";
    const auto lu = litfichier(f.octets());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->reglages.nomenzymecreee, QStringLiteral("Lipase, pancréatique"));
    EXPECT_EQ(lu->reglages.tdenatcree, 80);
    EXPECT_EQ(lu->reglages.actionph, -2);
    EXPECT_EQ(lu->reglages.actiontemperature, 3);
    EXPECT_TRUE(lu->reglages.tressensibleph);
    EXPECT_EQ(lu->listes[1], QStringLiteral("Gélatine"));
    EXPECT_EQ(lu->mesures.nomautremol[3], QStringLiteral("Glycérol"));
}

TEST(FichierExperiences, BlankLinesAfterTheLastSampleAreAccepted) {
    FichierMain f;
    // Empty lines after the last sample are allowed, unlike "1,2,3" in the damaged cases.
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
    // Each case breaks one rule. numexp up to 9, a last sample of 0 to 600, 16-bit integers and
    // finite floats. Also flags only as #TRUE# or #FALSE#, six fields per sample, settings within
    // their slider bounds and names of at most 64 characters.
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
        {"Action pH 1E+300", avec([](FichierMain& f) {
             f.ligne1 = "#FALSE#,10,1,72,1E+300,0,7,\"Enzyme\",\"Substrat\",\"IC\",\"INC\",#FALSE#";
         })},
        {"custom Vm 1E+40", avec([](FichierMain& f) {
             f.ligne1 = "#FALSE#,10,1E+40,72,0,0,7,\"Enzyme\",\"Substrat\",\"IC\",\"INC\",#FALSE#";
         })},
        {"custom Km 4", avec([](FichierMain& f) {
             f.ligne1 = "#FALSE#,4,1,72,0,0,7,\"Enzyme\",\"Substrat\",\"IC\",\"INC\",#FALSE#";
         })},
        {"noise amplitude 3.4E+38", avec([](FichierMain& f) {
             f.ligne3 = "#TRUE#,3.4E+38,360,0,50,0,0,\"Amylase\",\"Amidon\",\"Aucune\"";
         })},
        {"variation of 9", avec([](FichierMain& f) { f.ligne2 = "#TRUE#,9"; })},
        {"name of 65 characters", avec([](FichierMain& f) {
             f.ligne1 = "#FALSE#,10,1,72,0,0,7,\"" + QByteArray(65, 'x') +
                        "\",\"Substrat\",\"IC\",\"INC\",#FALSE#";
         })},
    };
    // Any one fault makes litfichier return nothing, never a partly read file.
    for (const Cas& c : cas)
        EXPECT_FALSE(litfichier(c.octets)) << c.nom;
}

} // namespace
} // namespace orvane
