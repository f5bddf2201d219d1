// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lignecommande.h"

#include "versionprogramme.h"

#include <QCoreApplication>
#include <algorithm>

namespace orvane {

namespace {

bool estaide(const QString& a) {
    return a == QStringLiteral("--help") || a == QStringLiteral("-h");
}

bool estversion(const QString& a) {
    return a == QStringLiteral("--version") || a == QStringLiteral("-v");
}

// The language read before the error stays: the error is written in it.
LigneCommande erreur(const QString& message, std::optional<Langue> langue) {
    // The file read before the error is dropped. Only the message and the language come back.
    return {LigneCommande::Action::erreur, {}, message, langue};
}

const QString optionlangue = QStringLiteral("--lang");

// The toolkit's options (its application objects' and its X11 platform's), with "--" read as
// "-" as the toolkit does.
const QStringList optionsavaleur{QStringLiteral("-platform"),
                                 QStringLiteral("-platformpluginpath"),
                                 QStringLiteral("-platformtheme"),
                                 QStringLiteral("-plugin"),
                                 QStringLiteral("-qwindowgeometry"),
                                 QStringLiteral("-geometry"),
                                 QStringLiteral("-qwindowtitle"),
                                 QStringLiteral("-title"),
                                 QStringLiteral("-qwindowicon"),
                                 QStringLiteral("-icon"),
                                 QStringLiteral("-session"),
                                 QStringLiteral("-display"),
                                 QStringLiteral("-name"),
                                 QStringLiteral("-style"),
                                 QStringLiteral("-stylesheet"),
                                 QStringLiteral("-qmljsdebugger")};
// Options that carry their value after "=" in the same argument. They are matched by prefix, so
// "-style=fusion" is removed as one argument.
const QStringList optionsavaleurjointe{QStringLiteral("-style="), QStringLiteral("-stylesheet="),
                                       QStringLiteral("-qmljsdebugger=")};
// Options that take no value. Each is removed alone.
const QStringList optionsseules{QStringLiteral("-reverse"), QStringLiteral("-testability"),
                                QStringLiteral("-nograb"),  QStringLiteral("-dograb"),
                                QStringLiteral("-sync"),    QStringLiteral("-widgetcount")};

} // namespace

QStringList sansoptionstoolkit(const QStringList& arguments) {
    QStringList restants;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // One dash is dropped from a "--" form, so "--platform" is compared with "-platform". A
        // bare "--" becomes "-", matches nothing and is kept, as are "--lang" and the file name.
        const QString option = a.startsWith(QStringLiteral("--")) ? a.mid(1) : a;
        // An option with a separate value drops the next argument too. When the option comes last,
        // i steps past the end and the loop simply stops.
        if (optionsavaleur.contains(option))
            ++i; // and its value
        else if (!optionsseules.contains(option) &&
                 std::none_of(optionsavaleurjointe.begin(), optionsavaleurjointe.end(),
                              [&](const QString& o) { return option.startsWith(o); }))
            restants << a;
    }
    return restants;
}

bool demandeaideouversion(const QStringList& arguments) {
    // Runs the whole analysis, so whichever of help, version or error comes first decides. With
    // "--foo --help" the result is erreur and this returns false.
    const LigneCommande l = analyselignecommande(arguments);
    return l.action == LigneCommande::Action::aide || l.action == LigneCommande::Action::version;
}

LigneCommande analyselignecommande(const QStringList& arguments) {
    LigneCommande l;
    // Once "--" is seen, every later argument, even one starting with a dash, is taken as the file
    // name.
    bool finoptions = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!finoptions && a == QStringLiteral("--")) {
            finoptions = true;
        } else if (!finoptions && estaide(a)) {
            // Help and version end the analysis at once, and later arguments are never checked.
            // The language read so far is kept, so the help is written in it.
            return {LigneCommande::Action::aide, {}, {}, l.langue};
        } else if (!finoptions && estversion(a)) {
            return {LigneCommande::Action::version, {}, {}, l.langue};
        } else if (!finoptions && (a == optionlangue || a.startsWith(optionlangue + '='))) {
            const QString code =
                a == optionlangue ? arguments.value(++i) : a.mid(optionlangue.size() + 1);
            const std::optional<Langue> langue = languedecode(code);
            if (!langue)
                return erreur(QCoreApplication::translate("lignecommande",
                                                          "langue inconnue « %1 » : fr ou en")
                                  .arg(code),
                              l.langue);
            // A later "--lang" replaces an earlier one.
            l.langue = langue;
        } else if (!finoptions && a.startsWith(QLatin1Char('-')) && a != QStringLiteral("-")) {
            return erreur(
                QCoreApplication::translate("lignecommande", "option inconnue « %1 »").arg(a),
                l.langue);
        } else if (!l.fichier.isEmpty()) {
            return erreur(QCoreApplication::translate(
                              "lignecommande", "un seul fichier d'expériences peut être ouvert"),
                          l.langue);
        } else {
            l.fichier = a;
        }
    }
    return l;
}

QString texteaide() {
    // Translated under the "lignecommande" context, so the English catalogue supplies the English
    // help. In French the source text is shown as it is.
    return QCoreApplication::translate(
        "lignecommande",
        "Utilisation : orvane [FICHIER.orv]\n"
        "Simulateur de cinétique enzymatique pour l'enseignement.\n"
        "\n"
        "  FICHIER.orv     ouvre ce fichier d'expériences une fois le programme démarré\n"
        "  -h, --help      affiche cette aide et s'arrête\n"
        "  -v, --version   affiche la version et s'arrête\n"
        "  --lang fr|en    choisit la langue de l'interface pour ce lancement\n");
}

QString texteversionlongue() {
    // Each arg() fills the lowest remaining placeholder, so the major, minor and revision numbers
    // land in that order.
    return QStringLiteral("Orvane %1.%2.%3")
        .arg(versionmajeure)
        .arg(versionmineure)
        .arg(versionrevision);
}

} // namespace orvane
