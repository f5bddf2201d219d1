// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ecritureatomique.h"

#include "files/ecritureenplace.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace orvane {

ResultatEcriture ecritatomique(const QString& chemin, const QByteArray& octets) {
    const QFileInfo cible(chemin);
    // A FIFO, a device or a socket would be replaced by a regular file, or written forever.
    if (cible.exists() && !cible.isFile())
        return {cible.isDir() ? RaisonEchec::dossier : RaisonEchec::pasfichierordinaire};
    QSaveFile fichier(chemin);
    // The system's error number is read right after each call; cleared first, so that a failure
    // that set none is not blamed on an older one.
    errno = 0;
    // Unbuffered, so that every byte reaches the file here: a write that failed inside commit()
    // would not stop the rename.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const RaisonEchec raison = raisonerreursysteme(errno);
        // No temporary file can be made beside it (a read-only folder holding a writable file).
        if (cible.isFile() && cible.isWritable())
            return ecritenplace(chemin, octets);
        return {raison};
    }
    errno = 0;
    if (fichier.write(octets) != octets.size() || !fichier.flush() ||
        fichier.error() != QFileDevice::NoError) {
        const RaisonEchec raison = raisonerreursysteme(errno);
        fichier.cancelWriting();
        return {raison};
    }
    errno = 0;
    if (!fichier.commit())
        return {raisonerreursysteme(errno)};
    return {};
}

} // namespace orvane
