// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dossierdonnees.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvane {

QString dossierdonnees() {
    const QDir programme(QCoreApplication::applicationDirPath());
    // The installed layout is tried before the build folder's, and the first one that exists is
    // used: a program in /usr/bin gives /usr/share/orvane.
    for (const QString& chemin : {programme.filePath(QStringLiteral("../share/orvane")),
                                  programme.filePath(QStringLiteral("share/orvane"))})
        if (QFileInfo(chemin).isDir())
            return QDir(chemin).absolutePath();
    return {};
}

QString dossierexemples() {
    const QString donnees = dossierdonnees();
    if (donnees.isEmpty())
        return {};
    const QString exemples = QDir(donnees).filePath(QStringLiteral("Exemples"));
    // Only an existing folder is returned, so callers need to test for empty alone.
    return QFileInfo(exemples).isDir() ? exemples : QString();
}

} // namespace orvane
