// SPDX-License-Identifier: GPL-3.0-or-later
#include "proprietes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Any input may be refused; one that loads must save, load and save again to the same bytes,
// and export to CSV.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // Copies the input with its exact length, so zero bytes inside it are kept rather than ending
    // the text.
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const auto verdict = orvane::fuzz::verifielecture(octets);
    // A non-empty defaut names the property that failed; aborting makes libFuzzer keep this input
    // as a crash.
    if (!verdict.defaut.empty()) {
        std::fprintf(stderr, "%s\n", verdict.defaut.c_str());
        std::abort();
    }
    return 0;
}

// Supplied by libFuzzer: mutates the first taille bytes in place, may grow them up to maximum, and
// returns the new length.
extern "C" size_t LLVMFuzzerMutate(uint8_t* donnees, size_t taille, size_t maximum);

namespace {

// A field of the file: its text without the separator that follows it.
struct Champ {
    // Index of the field's first byte; a quoted field starts on its opening quote.
    size_t debut;
    // One past the field's last byte, so fin - debut is its length and t[fin], when in range, is
    // the separator.
    size_t fin;
};

// Splits the input as the reader does: a quoted text runs to its closing quote, anything else
// up to a comma or a line end; the separators stay where they are.
std::vector<Champ> decoupe(std::string_view t) {
    std::vector<Champ> champs;
    size_t pos = 0;
    while (pos < t.size()) {
        const size_t debut = pos;
        // A quote that is never closed runs to the end of the input; after the closing quote the
        // scan still goes on to the next separator, so "a"b is one field.
        if (t[pos] == '"') {
            const size_t fin = t.find('"', pos + 1);
            pos = fin == std::string_view::npos ? t.size() : fin + 1;
        }
        while (pos < t.size() && t[pos] != ',' && t[pos] != '\r' && t[pos] != '\n')
            ++pos;
        champs.push_back({debut, pos});
        // CRLF counts as one separator, so no empty field appears between the two bytes. For
        // "\"a,b\",1\r\n2" this gives {0,5}, {6,7} and {9,10}.
        if (pos < t.size() && t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n')
            ++pos;
        // A separator at the very end adds no empty field after it, while ",," does give empty
        // ones.
        ++pos;
    }
    return champs;
}

// Spellings tried in number fields: the 16-bit integer limits and one past them, the largest and
// smallest single-precision floats, and malformed forms such as hexadecimal, padded, empty, or
// "1,2", which splits into two fields. "0.1" is listed twice, so it is drawn twice as often.
const std::array<const char*, 58> nombres{"0",
                                          "-0",
                                          "1",
                                          "-1",
                                          "4",
                                          "5",
                                          "10",
                                          "50",
                                          "51",
                                          "0.1",
                                          "2.5",
                                          "2.6",
                                          "0.25",
                                          "63",
                                          "64",
                                          "90",
                                          "91",
                                          "-10",
                                          "-11",
                                          "11",
                                          "14",
                                          "15",
                                          "7.5",
                                          "0.01",
                                          "0.07",
                                          "0.1",
                                          "0.11",
                                          "0.005",
                                          "8",
                                          "9",
                                          "0.5",
                                          "360",
                                          "600",
                                          "601",
                                          "-32768",
                                          "32767",
                                          "32768",
                                          "-32769",
                                          "255",
                                          "256",
                                          "1E+38",
                                          "3.402823E+38",
                                          "3.402824E+38",
                                          "1.401298E-45",
                                          "1E-46",
                                          "1E+300",
                                          "1e999",
                                          "nan",
                                          "inf",
                                          "+.5E-3",
                                          ".5",
                                          "5.",
                                          "0x10",
                                          "1.4999999",
                                          " 3 ",
                                          "",
                                          "1,2",
                                          "0.30000000000000004"};
// The #TRUE# and #FALSE# spellings, each next to near-misses in case, marks or form.
const std::array<const char*, 8> booleens{"#TRUE#", "#FALSE#", "TRUE",   "#TRUE",
                                          "#true#", "0",       "#FALSE", ""};
// Quoted texts holding commas, quotes, a line break and bytes above 0x7F, plus one unquoted text.
const std::array<const char*, 12> textes{"\"\"",
                                         "\"a,b\"",
                                         "\"\"\"",
                                         "\"\xe9\xe8\x80\x9c\"",
                                         "\"\x81\x8d\x8f\x90\x9d\"",
                                         "\"x\r\ny\"",
                                         "abc",
                                         "\"\x1a\"",
                                         "\"a\"b\"",
                                         "\"\t\"",
                                         "\"\xff\"",
                                         "\"Thr\xe9onine d\xe9saminase\""};

// Applies random field or line edits to one input, drawing from a generator seeded by libFuzzer's
// graine, so the same input and seed give the same result.
class Mutateur {
  public:
    Mutateur(std::string texte, unsigned graine) : t_(std::move(texte)), alea_(graine) {}

    std::string mute() {
        // From one to three mutations, each working on the result of the one before.
        const int n = 1 + int(tire(3));
        for (int i = 0; i < n; ++i)
            muteune();
        return t_;
    }

  private:
    // Returns 0 when n is 0, so that no modulo by zero happens.
    size_t tire(size_t n) { return n == 0 ? 0 : alea_() % n; }

    // The header's settings, bounds and counts are where the reader's checks are: half of the
    // mutations go there.
    Champ choisischamp(const std::vector<Champ>& champs) {
        // Callers pass a non-empty list, so n is at least 1 and the index stays in range.
        const size_t n = tire(2) == 0 ? std::min<size_t>(champs.size(), 60) : champs.size();
        return champs[tire(n)];
    }

    void muteune() {
        // Split again on each call, because the previous replacement moved the offsets.
        const auto champs = decoupe(t_);
        if (champs.empty())
            return;
        const Champ c = choisischamp(champs);
        const std::string_view ancien(t_.data() + c.debut, c.fin - c.debut);
        // Cases 0 and 1 both pick a value of the field's kind, so that edit comes up 2 times in 6.
        switch (tire(6)) {
        case 0:
        case 1:
            remplace(c, valeurpour(ancien));
            break;
        case 2:
            remplace(c, nombrevoisin(ancien));
            break;
        case 3:
            remplace(c, octetsmutes(ancien));
            break;
        case 4:
            remplace(c, texteauhasard());
            break;
        default:
            muteligne();
        }
    }

    std::string valeurpour(std::string_view ancien) {
        // The kind is judged by the first byte only: a quote means text, '#' means boolean, and
        // anything else means number.
        if (!ancien.empty() && ancien[0] == '"')
            return textes[tire(textes.size())];
        if (!ancien.empty() && ancien[0] == '#')
            return booleens[tire(booleens.size())];
        return nombres[tire(nombres.size())];
    }

    // An integer near the old value, or the old value with a digit changed.
    std::string nombrevoisin(std::string_view ancien) {
        std::string s(ancien);
        if (tire(2) == 0) {
            // A field that is not a number parses as 0. The clamp keeps v + 2 from overflowing, so
            // "360" becomes one of 358 to 362.
            const long long v =
                std::clamp(std::strtoll(s.c_str(), nullptr, 10), -100000LL, 100000LL);
            return std::to_string(v + (long long)tire(5) - 2);
        }
        if (!s.empty())
            s[tire(s.size())] = char('0' + tire(10));
        return s;
    }

    std::string octetsmutes(std::string_view ancien) {
        std::vector<uint8_t> tampon(ancien.begin(), ancien.end());
        // Leaves LLVMFuzzerMutate 80 bytes to grow the field.
        tampon.resize(ancien.size() + 80);
        const size_t taille = LLVMFuzzerMutate(tampon.data(), ancien.size(), tampon.size());
        // The returned length never exceeds tampon.size(), so the copy stays inside the buffer.
        return std::string(tampon.begin(), tampon.begin() + long(taille));
    }

    // A quoted text around the names' length limit, with the format's awkward characters.
    std::string texteauhasard() {
        // sizeof minus 1 leaves out the terminating NUL from the choice.
        static const char caracteres[] = "a,\"\r\n\xe9\x80\x81#\t ";
        // The texts are 60 to 69 bytes long, and about one byte in four is an awkward character.
        const size_t longueur = 60 + tire(10);
        std::string s = "\"";
        for (size_t i = 0; i < longueur; ++i)
            s += tire(4) == 0 ? caracteres[tire(sizeof caracteres - 1)] : 'x';
        return s + "\"";
    }

    // Deletes, repeats or swaps whole lines.
    void muteligne() {
        std::vector<std::string> lignes;
        size_t pos = 0;
        while (pos < t_.size()) {
            size_t fin = t_.find('\n', pos);
            // Each line keeps its '\n', and a last line without one is kept too, so joining the
            // lines gives back the same bytes.
            fin = fin == std::string::npos ? t_.size() : fin + 1;
            lignes.emplace_back(t_.substr(pos, fin - pos));
            pos = fin;
        }
        if (lignes.empty())
            return;
        // Half the time a is taken among the first 30 lines, where the header and slot lines are;
        // b can be any line.
        const size_t a = tire(std::min<size_t>(lignes.size(), tire(2) == 0 ? 30 : lignes.size()));
        const size_t b = tire(lignes.size());
        switch (tire(3)) {
        case 0:
            lignes.erase(lignes.begin() + long(a));
            break;
        case 1:
            lignes.insert(lignes.begin() + long(a), lignes[b]);
            break;
        default:
            std::swap(lignes[a], lignes[b]);
        }
        t_.clear();
        for (const std::string& l : lignes)
            t_ += l;
    }

    void remplace(Champ c, const std::string& nouveau) {
        // Only the field's own bytes are replaced, so the separators around it stay in place.
        t_.replace(c.debut, c.fin - c.debut, nouveau);
    }

    std::string t_;
    std::minstd_rand alea_;
};

} // namespace

// Mutates field values while keeping the line layout, so that mutated files get past the first
// lines; now and then a plain byte mutation.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* donnees, size_t taille, size_t maximum,
                                          unsigned graine) {
    // One seed in eight gets a plain byte mutation instead of the field-aware one.
    if (graine % 8 == 0)
        return LLVMFuzzerMutate(donnees, taille, maximum);
    const std::string mute =
        Mutateur(std::string(reinterpret_cast<const char*>(donnees), taille), graine).mute();
    // A result longer than libFuzzer's buffer falls back to a plain mutation rather than being
    // cut.
    if (mute.size() > maximum)
        return LLVMFuzzerMutate(donnees, taille, maximum);
    std::memcpy(donnees, mute.data(), mute.size());
    return mute.size();
}
