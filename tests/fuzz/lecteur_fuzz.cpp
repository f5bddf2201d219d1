#include "files/fichierexperiences.h"

#include <cstdint>
#include <cstdlib>

// Any input may be refused, but none may crash the reader, and whatever it accepts must save
// to a file that loads again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const auto contenu = orvane::litfichier(octets);
    if (!contenu)
        return 0;
    const QByteArray ecrit =
        orvane::ecritfichier(contenu->reglages, contenu->mesures, contenu->listes);
    if (!orvane::litfichier(ecrit))
        std::abort();
    return 0;
}
