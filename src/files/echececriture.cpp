// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/echececriture.h"

#include <cerrno>

namespace orvane {

// A missing path and a path component that is not a folder both mean a missing folder. A quota
// overrun counts as a full disk where the platform defines EDQUOT. Zero and every other number
// give autre.
RaisonEchec raisonerreursysteme(int numero) {
    switch (numero) {
    case ENOENT:
    case ENOTDIR:
        return RaisonEchec::dossierabsent;
    case EACCES:
    case EPERM:
        return RaisonEchec::droitsrefuses;
    case EROFS:
        return RaisonEchec::lectureseule;
    case EISDIR:
        return RaisonEchec::dossier;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return RaisonEchec::disqueplein;
    case EFBIG:
        return RaisonEchec::tropvolumineux;
    default:
        return RaisonEchec::autre;
    }
}

} // namespace orvane
