// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dernierdossier.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace orvane {

namespace {

const QString cle = QStringLiteral("fichiers/dernierdossier");

} // namespace

QString dernierdossier() {
    const QString dossier = QSettings().value(cle).toString();
    // A kept folder that was removed, or that is no longer a folder, gives an empty text, so the
    // dialogs start in the current folder.
    return !dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QString();
}

QString dossierenregistrement() {
    const QString dernier = dernierdossier();
    // An empty last folder stands for the current one, so that is the folder tested for writing.
    if (QFileInfo(dernier.isEmpty() ? QDir::currentPath() : dernier).isWritable())
        return dernier;
    for (const auto lieu : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QFileInfo dossier(QStandardPaths::writableLocation(lieu));
        if (dossier.isDir() && dossier.isWritable())
            return dossier.absoluteFilePath();
    }
    // When neither fallback is a writable folder, the last folder (possibly empty) is returned
    // anyway.
    return dernier;
}

void retientdossier(const QString& cheminfichier) {
    // The folder holding the file is kept, made absolute, not the file itself.
    QSettings().setValue(cle, QFileInfo(cheminfichier).absolutePath());
}

} // namespace orvane
