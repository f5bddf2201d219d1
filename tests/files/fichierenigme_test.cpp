// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/enigmeexemple.h"
#include "files/feuilleenigme.h"
#include "files/fichierenigme.h"
#include "files/sceau.h"
#include "files/variantesenigme.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace orvane {
namespace {

Enigme exemple() {
    return test::enigmeexemple();
}

// Compares the shown name, the code and every setting the sample changes except enzymecreee, which
// callers check on their own.
void attendsegal(const Enigme& a, const Enigme& b) {
    EXPECT_EQ(a.nomaffiche, b.nomaffiche);
    EXPECT_EQ(a.code, b.code);
    const Reglages &r = a.reglages, &s = b.reglages;
    EXPECT_EQ(r.kmcree, s.kmcree);
    EXPECT_EQ(r.vmcree, s.vmcree);
    EXPECT_EQ(r.tdenatcree, s.tdenatcree);
    EXPECT_EQ(r.actionph, s.actionph);
    EXPECT_EQ(r.actiontemperature, s.actiontemperature);
    EXPECT_EQ(r.phoptimal, s.phoptimal);
    EXPECT_EQ(r.tressensibleph, s.tressensibleph);
    EXPECT_EQ(r.nomenzymecreee, s.nomenzymecreee);
    EXPECT_EQ(r.nomsubstratcree, s.nomsubstratcree);
    EXPECT_EQ(r.nomic, s.nomic);
    EXPECT_EQ(r.nominc, s.nominc);
    EXPECT_EQ(r.inhibiteursinverses, s.inhibiteursinverses);
    EXPECT_EQ(r.simulealea, s.simulealea);
    EXPECT_EQ(r.amplitudealea, s.amplitudealea);
    EXPECT_EQ(r.tdenatvariable, s.tdenatvariable);
    EXPECT_EQ(r.amplitudetdenat, s.amplitudetdenat);
}

TEST(FichierEnigme, SavesAndLoadsEveryField) {
    const auto lu = litenigme(ecritenigme(exemple()));
    ASSERT_TRUE(lu);
    attendsegal(*lu, exemple());
    // attendsegal leaves this flag out, so it is checked here.
    EXPECT_TRUE(lu->reglages.enzymecreee);
}

// A student with a text editor finds none of the names or numbers in the file.
TEST(FichierEnigme, ProtectedBytesHoldNoneOfTheTexts) {
    const QByteArray octets = ecritenigme(exemple());
    EXPECT_TRUE(octets.startsWith("ORVX"));
    // The sample's Vm of 2.3 appears as 23 in the plain text (see vm=23 below), so these are the
    // sample's settings as written before protection.
    for (const char* texte : {"Enzyme X", "Ur", "Inhibiteur", "km=", "37", "23", "81", "Enzyme"})
        EXPECT_FALSE(octets.contains(texte)) << texte;
    // The unprotected text does hold the values, which shows the search above is not empty by
    // construction.
    EXPECT_TRUE(texteenigme(exemple()).contains("km=37\n"));
}

TEST(FichierEnigme, RefusesEveryTruncationAndEveryChangedByte) {
    const QByteArray octets = ecritenigme(exemple());
    // Every proper prefix is refused, from the empty one up to the last byte dropped, and so is
    // one extra byte.
    for (qsizetype n = 0; n < octets.size(); ++n)
        EXPECT_FALSE(litenigme(octets.left(n))) << "truncated to " << n;
    EXPECT_FALSE(litenigme(octets + '\0'));
    for (qsizetype i = 0; i < octets.size(); ++i)
        for (const uint8_t masque : {0x01, 0x80}) {
            QByteArray abime = octets;
            abime[i] = char(uint8_t(abime[i]) ^ masque);
            EXPECT_FALSE(litenigme(abime)) << "byte " << i << " ^ " << int(masque);
        }
}

// A sealed text the writer cannot give is refused although its checksum is right.
TEST(FichierEnigme, RefusesTamperedTextsWithAValidChecksum) {
    // scelle wraps any text with a matching checksum, so each change below can only be caught by
    // the reader's own checks on the text.
    const QByteArray juste = texteenigme(exemple());
    ASSERT_TRUE(litenigme(scelle(juste)));
    // Each pair swaps in one text the writer never gives. These are values off the slider steps or
    // ranges, numbers not in their single written form, a missing or repeated key, a lowercase,
    // empty or over-long code, a name with a raw space or a bad percent escape, a key in the wrong
    // case, a missing or doubled final newline, and CR LF.
    const std::pair<const char*, const char*> cas[] = {
        {"km=37\n", "km=51\n"},
        {"km=37\n", "km=4\n"},
        {"km=37\n", "km=037\n"},
        {"km=37\n", "km=+37\n"},
        {"km=37\n", "km=37.0\n"},
        {"km=37\n", "km= 37\n"},
        {"km=37\n", ""},
        {"km=37\n", "km=37\nkm=37\n"},
        {"vm=23\n", "vm=26\n"},
        {"vm=23\n", "vm=-1\n"},
        {"tdenat=81\n", "tdenat=91\n"},
        {"tdenat=81\n", "tdenat=63\n"},
        {"actionph=-4\n", "actionph=-11\n"},
        {"phoptimal=3\n", "phoptimal=15\n"},
        {"tressensibleph=1\n", "tressensibleph=2\n"},
        {"amplitudealea=7\n", "amplitudealea=11\n"},
        {"amplitudetdenat=5\n", "amplitudetdenat=9\n"},
        {"inverses=1\n", "inverses=2\n"},
        {"inverses=1\n", ""},
        {"code=K7QM\n", "code=k7qm\n"},
        {"code=K7QM\n", "code=\n"},
        {"code=K7QM\n", "code=ABCDEFGHI\n"},
        {"nom=Enzyme%20X\n", "nom=\n"},
        {"nom=Enzyme%20X\n", "nom=Enzyme X\n"},
        {"nom=Enzyme%20X\n", "nom=Enzyme%20x%zz\n"},
        {"nom=Enzyme%20X\n", "nom=%ff\n"},
        {"nom=Enzyme%20X\n", "Nom=Enzyme%20X\n"},
        {"inverses=1\n", "inverses=1"},
        {"inverses=1\n", "inverses=1\n\n"},
        {"\n", "\r\n"}};
    for (const auto& [ancien, nouveau] : cas) {
        QByteArray t = juste;
        ASSERT_TRUE(t.contains(ancien)) << ancien;
        // Only the first occurrence is replaced, so "\n" to "\r\n" changes just the first line
        // end.
        t.replace(t.indexOf(ancien), qsizetype(strlen(ancien)), nouveau);
        EXPECT_FALSE(litenigme(scelle(t))) << ancien << " -> " << nouveau;
    }
    QByteArray long64 = juste;
    // A name of 65 characters, one more than the 64 the reader allows.
    long64.replace("nom=Enzyme%20X", "nom=" + QByteArray(65, 'x'));
    EXPECT_FALSE(litenigme(scelle(long64)));
}

TEST(FichierEnigme, RefusesOtherVersionsAndOversizedLengths) {
    QByteArray octets = ecritenigme(exemple());
    // Byte 4 follows the four-byte "ORVX" mark and is refused when set to 2.
    octets[4] = 2;
    EXPECT_FALSE(litenigme(octets));
    // A header whose length field has every bit set, far beyond the eight bytes that follow, is
    // refused rather than read.
    EXPECT_FALSE(descelle(QByteArray("ORVX\x01\xff\xff\xff\xff", 9) + QByteArray(8, '\0')));
}

TEST(VariantesEnigme, DrawWithinTheRangesOnTheSliderSteps) {
    PlagesVariantes p;
    // Small ranges, 10 to 12 for Km, 5 to 7 tenths for Vm and 70 to 71 for tdenat, make forty
    // draws likely to hit each step.
    p.kmmin = 10, p.kmmax = 12, p.vmdixiememin = 5, p.vmdixiememax = 7, p.tdenatmin = 70,
    p.tdenatmax = 71, p.nombre = 40, p.graine = 7;
    const auto v = variantes(exemple(), p);
    ASSERT_EQ(v.size(), 40u);
    QSet<QString> codes;
    // Sets of every value drawn, compared below with the exact slider steps in each range: Vm in
    // tenths, so 0.5, 0.6 and 0.7.
    QSet<double> km, vm;
    QSet<int> tdenat;
    int acompetitif = 0;
    for (const Enigme& e : v) {
        const Reglages& r = e.reglages;
        km.insert(r.kmcree);
        vm.insert(r.vmcree);
        tdenat.insert(r.tdenatcree);
        EXPECT_TRUE(codevalide(e.code));
        EXPECT_EQ(e.code.size(), 4);
        codes.insert(e.code);
        // The list order is fixed; only the protected draw says which one is competitive.
        EXPECT_EQ(r.nominc, QStringLiteral("Inhibiteur A"));
        EXPECT_EQ(r.nomic, QStringLiteral("Inhibiteur B"));
        // Counts variants with the inverted inhibitors; being strictly between 0 and 40 shows both
        // cases are drawn.
        acompetitif += r.inhibiteursinverses;
        EXPECT_EQ(e.nomaffiche, QStringLiteral("Enzyme X"));
        EXPECT_EQ(r.phoptimal, 3);
        // Every variant goes through its file unchanged.
        const auto lu = litenigme(ecritenigme(e));
        ASSERT_TRUE(lu);
        attendsegal(*lu, e);
    }
    // All forty codes differ.
    EXPECT_EQ(codes.size(), 40);
    EXPECT_EQ(km, QSet<double>({10, 11, 12}));
    EXPECT_EQ(vm, QSet<double>({0.5, 0.6, 0.7}));
    EXPECT_EQ(tdenat, QSet<int>({70, 71}));
    EXPECT_GT(acompetitif, 0);
    EXPECT_LT(acompetitif, 40);
}

TEST(VariantesEnigme, TheSameSeedGivesTheSameVariantsAndAnotherSeedOthers) {
    PlagesVariantes p;
    p.graine = 2026;
    const auto a = variantes(exemple(), p), b = variantes(exemple(), p);
    // Default ranges give three variants, and the same seed gives byte-identical files.
    ASSERT_EQ(a.size(), 3u);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(ecritenigme(a[i]), ecritenigme(b[i]));
    p.graine = 2027;
    const auto c = variantes(exemple(), p);
    // The first two files are joined so that a single coincidental match does not hide a seed that
    // is ignored.
    EXPECT_NE(ecritenigme(a[0]) + ecritenigme(a[1]), ecritenigme(c[0]) + ecritenigme(c[1]));
}

TEST(VariantesEnigme, RefusesRangesBeyondTheSliders) {
    // Each case moves one bound of the valid defaults past its slider: Km 5 to 50, Vm 1 to 25
    // tenths, tdenat 64 to 90, and 1 to 99 variants.
    const std::pair<const char*, void (*)(PlagesVariantes&)> cas[] = {
        {"km below 5", [](PlagesVariantes& p) { p.kmmin = 4; }},
        {"km above 50", [](PlagesVariantes& p) { p.kmmax = 51; }},
        {"km reversed", [](PlagesVariantes& p) { p.kmmin = 20, p.kmmax = 19; }},
        {"vm of 0", [](PlagesVariantes& p) { p.vmdixiememin = 0; }},
        {"vm above 2.5", [](PlagesVariantes& p) { p.vmdixiememax = 26; }},
        {"tdenat below 64", [](PlagesVariantes& p) { p.tdenatmin = 63; }},
        {"tdenat above 90", [](PlagesVariantes& p) { p.tdenatmax = 91; }},
        {"no variant", [](PlagesVariantes& p) { p.nombre = 0; }},
        {"100 variants", [](PlagesVariantes& p) { p.nombre = 100; }}};
    for (const auto& [nom, change] : cas) {
        PlagesVariantes p;
        change(p);
        EXPECT_FALSE(plagesvalides(p)) << nom;
        EXPECT_TRUE(variantes(exemple(), p).empty()) << nom;
    }
    // The defaults themselves pass, so each case above fails by its one change alone.
    EXPECT_TRUE(plagesvalides(PlagesVariantes{}));
}

// The sheet's values come from the model: the optimum where the custom pH table peaks, Vm
// in proportion to the custom Vm, Km as set.
TEST(FeuilleEnigme, TrueValuesFollowTheModel) {
    // The pH tables must be filled by initialisetablesph before valeursvraies reads them.
    TablesPh tables{};
    initialisetablesph(tables);
    // Both pH widths, with optima at the low end, the middle and the high end.
    for (const bool etroit : {false, true})
        for (const int ph : {2, 7, 12}) {
            Enigme e = exemple();
            e.reglages.tressensibleph = etroit;
            e.reglages.phoptimal = ph;
            const ValeursVraies v = valeursvraies(e, tables);
            EXPECT_NEAR(v.phoptimum, ph, 0.5) << etroit << " " << ph;
            EXPECT_EQ(v.km, 37);
            EXPECT_EQ(v.tdenat, 81);
            EXPECT_EQ(v.competitif, QStringLiteral("Inhibiteur A"));
            EXPECT_EQ(v.code, QStringLiteral("K7QM"));
            Enigme double_ = e;
            double_.reglages.vmcree = 1.15;
            EXPECT_GT(v.vm, 0);
            // Halving the custom Vm from 2.3 to 1.15 must halve the sheet's Vm within 1e-9, so Vm
            // is proportional to it.
            EXPECT_NEAR(valeursvraies(double_, tables).vm * 2, v.vm, 1e-9);
        }
}

// The mystery reader's fuzzing corpus: the seeds load, and whatever loads saves to its bytes.
TEST(CorpusEnigme, SeedsLoadAndEveryLoadedFileSavesToItsBytes) {
    QDirIterator it(QStringLiteral(ORVANE_CORPUS_ENIGME), QDir::Files);
    int fichiers = 0, charges = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        ++fichiers;
        const auto e = litenigme(octets);
        // Files ending in .orvx are seeds and must load; the others are whatever the fuzzer kept
        // and may be refused.
        if (it.fileName().endsWith(QStringLiteral(".orvx")))
            EXPECT_TRUE(e) << it.fileName().toStdString();
        if (e) {
            ++charges;
            // Re-saving gives the very same bytes, so the reader accepts only one encoding of each
            // content.
            EXPECT_EQ(ecritenigme(*e), octets) << it.fileName().toStdString();
        }
    }
    // Fails when the corpus folder is empty or wrong instead of passing with nothing tested.
    EXPECT_GT(fichiers, 0) << "no corpus in " << ORVANE_CORPUS_ENIGME;
    EXPECT_GT(charges, 0);
}

} // namespace
} // namespace orvane
