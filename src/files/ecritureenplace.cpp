// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ecritureenplace.h"

#include "files/lecturebornee.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

namespace orvane {

namespace {

// Overwrites the file from its first byte, then cuts it to the new length. The old blocks are
// reused before any new one is needed, so writing the old content back needs no free space.
RaisonEchec remplace(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    errno = 0;
    if (fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
        fichier.write(octets) == octets.size() && fichier.flush() && fichier.resize(octets.size()))
        return RaisonEchec::aucune;
    return raisonerreursysteme(errno);
}

} // namespace

ResultatEcriture ecritenplace(const QString& chemin, const QByteArray& octets) {
    const auto anciens = litfichierborne(chemin, taillemaximaleenplace);
    if (!anciens)
        return {RaisonEchec::autre};
    const QStorageInfo volume(QFileInfo(chemin).absolutePath());
    if (!volume.isValid())
        return {RaisonEchec::autre};
    if (volume.bytesAvailable() < octets.size())
        return {RaisonEchec::disqueplein};
    const RaisonEchec raison = remplace(chemin, octets);
    if (raison != RaisonEchec::aucune)
        remplace(chemin, *anciens);
    return {raison};
}

} // namespace orvane
