// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvane {

namespace {

bool installe(QCoreApplication& application, const QString& fichier, const QString& dossier) {
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(fichier, dossier)) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

} // namespace

bool chargetraductions(QCoreApplication& application) {
    const bool qt = installe(application, QStringLiteral("qtbase_fr"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, so searched first: it only holds what the toolkit's catalogue lacks.
    installe(application, QStringLiteral("qt_complement_fr"), QStringLiteral(":/traductions"));
    return qt;
}

} // namespace orvane
