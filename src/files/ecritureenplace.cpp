// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ecritureenplace.h"

#include "files/lecturebornee.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace orvane {

namespace {

// Overwrites the file from its first byte, then cuts it to the new length. The old blocks are
// reused before any new one is needed, so writing the old content back needs no free space.
bool remplace(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
           fichier.write(octets) == octets.size() && fichier.flush() &&
           fichier.resize(octets.size());
}

} // namespace

bool ecritenplace(const QString& chemin, const QByteArray& octets) {
    const auto anciens = litfichierborne(chemin, taillemaximaleenplace);
    if (!anciens)
        return false;
    const QStorageInfo volume(QFileInfo(chemin).absolutePath());
    if (!volume.isValid() || volume.bytesAvailable() < octets.size())
        return false;
    if (remplace(chemin, octets))
        return true;
    remplace(chemin, *anciens);
    return false;
}

} // namespace orvane
