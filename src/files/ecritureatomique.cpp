// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ecritureatomique.h"

#include "files/ecritureenplace.h"

#include <QFileInfo>
#include <QSaveFile>

namespace orvane {

bool ecritatomique(const QString& chemin, const QByteArray& octets) {
    const QFileInfo cible(chemin);
    // A FIFO, a device or a socket would be replaced by a regular file, or written forever.
    if (cible.exists() && !cible.isFile())
        return false;
    QSaveFile fichier(chemin);
    // Unbuffered, so that every byte reaches the file here: a write that failed inside commit()
    // would not stop the rename.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        // No temporary file can be made beside it (a read-only folder holding a writable file).
        return cible.isFile() && cible.isWritable() && ecritenplace(chemin, octets);
    if (fichier.write(octets) != octets.size() || !fichier.flush() ||
        fichier.error() != QFileDevice::NoError) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

} // namespace orvane
