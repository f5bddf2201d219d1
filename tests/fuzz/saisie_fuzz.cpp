// SPDX-License-Identifier: GPL-3.0-or-later
#include "proprietessaisie.h"

#include <cstdio>
#include <cstdlib>

// Any bytes pasted into the analysis window's table must give finite plots and texts that fit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const std::string defaut = orvane::fuzz::verifiesaisie(octets);
    if (!defaut.empty()) {
        std::fprintf(stderr, "%s\n", defaut.c_str());
        std::abort();
    }
    return 0;
}
