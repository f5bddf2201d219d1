// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace orvane {
class DialoguesQt;
}

namespace orvane::test {

// What a user finds in one of the dialogs the program opens through the toolkit.
struct ConstatDialogue {
    bool vu = false;       // it showed before the deadline
    bool qtpropre = false; // the toolkit's own dialog, on screen (not a desktop's in its place)
    QStringList textes;    // every text it shows, all tabs and expanded parts included
    QStringList anglais;   // those the toolkit asked to translate and no catalogue did
    int exemples = 0;      // side bar entries named "Exemples"
    bool exemplesduprogramme = false; // one of them is the folder this program finds
    QString unites;                   // the page set-up's length unit, its margins' suffix
    QPageLayout::Unit unite = QPageLayout::Point;
};

// Runs `ouvre`, which shows a modal dialog, and acts on the first modal window that
// `estle` accepts as soon as it is active. Past `delai` ms without it, whatever modal window
// is open is closed and the wait fails, so nothing blocks. Returns whether it was seen.
bool surmodal(const std::function<bool(QWidget*)>& estle, const std::function<void()>& ouvre,
              const std::function<void(QWidget*)>& action, int delai = 15000);

// Opens the program's open or save dialog for experiment files, as its File menu does.
void dialoguefichier(DialoguesQt& d, bool enregistrer);
// The open or save dialog, started in `dossier` (which should hold a folder and a file).
ConstatDialogue constatefichier(DialoguesQt& d, bool enregistrer, const QString& dossier);
ConstatDialogue constatecouleur(DialoguesQt& d);
// The printer set-up with, when given, `imprimante` chosen in its list, and the properties
// dialog it opens ("Propriétés"); both are cancelled.
ConstatDialogue constateimprimante(DialoguesQt& d, QPrinter& p, const QString& imprimante = {});

} // namespace orvane::test
