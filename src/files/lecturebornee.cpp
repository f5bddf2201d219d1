// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/lecturebornee.h"

#include <QFile>
#include <QFileInfo>

namespace orvane {

std::optional<QByteArray> litfichierborne(const QString& chemin, qint64 maximum) {
    const QFileInfo info(chemin);
    if (!info.isFile() || info.size() > maximum)
        return std::nullopt;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray octets = fichier.read(maximum + 1);
    if (octets.size() > maximum || fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

} // namespace orvane
