// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/langue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// What the command line asks for. The toolkit's own options (-platform and the like) have
// been taken out of the arguments before (`sansoptionstoolkit`).
struct LigneCommande {
    enum class Action { lance, aide, version, erreur };
    Action action = Action::lance;
    QString fichier;              // an experiment file to open once started, or empty
    QString message;              // the error, for Action::erreur
    std::optional<Langue> langue; // "--lang fr|en": this run's language, not remembered
};

// Arguments without the program's name: "--help" or "-h", "--version" or "-v", "--lang CODE"
// or "--lang=CODE", and at most one experiment file. The messages are in the current language.
LigneCommande analyselignecommande(const QStringList& arguments);

// Whether the arguments ask only for the help or the version, which need no display.
bool demandeaideouversion(const QStringList& arguments);

// The arguments without the toolkit's own options and their values ("-platform xcb",
// "--style=fusion", "-reverse"), as the application object takes them out: read before any
// application exists, so that the help and option errors need no display.
QStringList sansoptionstoolkit(const QStringList& arguments);

QString texteaide();
QString texteversionlongue(); // "Orvane 3.2.0"

} // namespace orvane
