// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lignecommande.h"

#include "versionprogramme.h"

namespace orvane {

namespace {

bool estaide(const QString& a) {
    return a == QStringLiteral("--help") || a == QStringLiteral("-h");
}

bool estversion(const QString& a) {
    return a == QStringLiteral("--version") || a == QStringLiteral("-v");
}

} // namespace

bool demandeaideouversion(const QStringList& arguments) {
    const LigneCommande l = analyselignecommande(arguments);
    return l.action == LigneCommande::Action::aide || l.action == LigneCommande::Action::version;
}

LigneCommande analyselignecommande(const QStringList& arguments) {
    LigneCommande l;
    bool finoptions = false;
    for (const QString& a : arguments) {
        if (!finoptions && a == QStringLiteral("--")) {
            finoptions = true;
        } else if (!finoptions && estaide(a)) {
            return {LigneCommande::Action::aide, {}, {}};
        } else if (!finoptions && estversion(a)) {
            return {LigneCommande::Action::version, {}, {}};
        } else if (!finoptions && a.startsWith(QLatin1Char('-')) && a != QStringLiteral("-")) {
            return {
                LigneCommande::Action::erreur, {}, QStringLiteral("option inconnue « %1 »").arg(a)};
        } else if (!l.fichier.isEmpty()) {
            return {LigneCommande::Action::erreur,
                    {},
                    QStringLiteral("un seul fichier d'expériences peut être ouvert")};
        } else {
            l.fichier = a;
        }
    }
    return l;
}

QString texteaide() {
    return QStringLiteral(
        "Utilisation : orvane [FICHIER.orv]\n"
        "Simulateur de cinétique enzymatique pour l'enseignement.\n"
        "\n"
        "  FICHIER.orv     ouvre ce fichier d'expériences une fois le programme démarré\n"
        "  -h, --help      affiche cette aide et s'arrête\n"
        "  -v, --version   affiche la version et s'arrête\n");
}

QString texteversionlongue() {
    return QStringLiteral("Orvane %1.%2.%3")
        .arg(versionmajeure)
        .arg(versionmineure)
        .arg(versionrevision);
}

} // namespace orvane
