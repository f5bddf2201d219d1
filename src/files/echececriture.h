// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// Why a file could not be written, as the user can act on it.
enum class RaisonEchec {
    aucune,              // written
    dossierabsent,       // the folder does not exist
    droitsrefuses,       // no permission to write the file or in its folder
    lectureseule,        // the disk is read-only
    dossier,             // the name is a folder's
    pasfichierordinaire, // the name is a FIFO's, a device's, a socket's
    disqueplein,         // no room left on the disk (or in the user's quota)
    tropvolumineux,      // past the largest file the system lets this program write
    autre,
};

// The outcome of a write: true when the file holds the new content.
struct ResultatEcriture {
    RaisonEchec raison = RaisonEchec::aucune;
    explicit operator bool() const { return raison == RaisonEchec::aucune; }
};

// The reason a system error number gives, read just after the failed call.
RaisonEchec raisonerreursysteme(int numero);

} // namespace orvane
