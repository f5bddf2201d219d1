// SPDX-License-Identifier: GPL-3.0-or-later
#include "proprietes.h"
#include "sessionfuzz.h"

#include <cstdio>
#include <cstdlib>

// The bytes play a session of the program; whatever state it reaches must save to a file that
// loads and saves again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const auto etat = orvane::fuzz::joue(donnees, taille);
    const std::string defaut = orvane::fuzz::verifieecriture(etat->programme.reglages,
                                                             etat->programme.mesures, etat->listes);
    if (!defaut.empty()) {
        std::fprintf(stderr, "%s\n", defaut.c_str());
        std::abort();
    }
    return 0;
}
