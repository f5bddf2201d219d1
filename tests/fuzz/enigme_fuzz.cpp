// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierenigme.h"
#include "files/sceau.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Any input may be refused; one that loads must be exactly what the writer gives for what was
// read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const auto enigme = orvane::litenigme(octets);
    if (enigme && orvane::ecritenigme(*enigme) != octets) {
        std::fprintf(stderr, "a mystery file that loads does not save to the same bytes\n");
        std::abort();
    }
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* donnees, size_t taille, size_t maximum);

// Mutates the unmasked text and seals it again with its checksum, so that mutated files reach
// the text's reader; now and then a plain byte mutation, which the checksum mostly refuses.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* donnees, size_t taille, size_t maximum,
                                          unsigned graine) {
    constexpr size_t entete = 9, somme = 8;
    if (graine % 8 == 0 || taille < entete + somme ||
        std::memcmp(donnees, orvane::magicsceau, 4) != 0)
        return LLVMFuzzerMutate(donnees, taille, maximum);
    QByteArray corps(reinterpret_cast<const char*>(donnees) + entete, qsizetype(taille - entete));
    orvane::masque(corps);
    QByteArray texte = corps.left(corps.size() - qsizetype(somme));
    const size_t place = maximum > entete + somme ? maximum - entete - somme : 0;
    const size_t ancienne = std::min(size_t(texte.size()), place);
    texte.resize(qsizetype(place));
    texte.resize(
        qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(texte.data()), ancienne, place)));
    const QByteArray scelle = orvane::scelle(texte);
    if (size_t(scelle.size()) > maximum)
        return LLVMFuzzerMutate(donnees, taille, maximum);
    std::memcpy(donnees, scelle.constData(), size_t(scelle.size()));
    return size_t(scelle.size());
}
