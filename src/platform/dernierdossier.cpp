// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dernierdossier.h"

#include <QFileInfo>
#include <QSettings>

namespace orvane {

namespace {

const QString cle = QStringLiteral("fichiers/dernierdossier");

} // namespace

QString dernierdossier() {
    const QString dossier = QSettings().value(cle).toString();
    return !dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QString();
}

void retientdossier(const QString& cheminfichier) {
    QSettings().setValue(cle, QFileInfo(cheminfichier).absolutePath());
}

} // namespace orvane
