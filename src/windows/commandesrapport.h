// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "platform/dialogues.h"
#include "printing/sectionrapport.h"
#include "state/programme.h"
#include "windows/dlgrapport.h"

#include <functional>

namespace orvane {

// "Compte rendu...": the report of the run as a PDF or an OpenDocument text, by the type of the
// file the user names. It keeps, for the rest of the run, the last results of each analysis
// page and what the user typed in its dialog.
class CommandesRapport {
  public:
    // `echelle` gives the main window's scale, which the dialog follows.
    CommandesRapport(const Programme& programme, Dialogues& dialogues, CadreGraphique& graphique,
                     QWidget& fenetre, std::function<double()> echelle);

    SectionsRapport& analyses() { return analyses_; }
    // The dialog, then the file's name, then the file.
    void compterendu();
    // What the report shows for a choice: the graph as the screen shows it, the conditions and
    // tables of the chosen experiments, the analyses kept.
    ContenuRapport contenu(const ChoixRapport& choix);
    // Writes the report for a choice into a file, a PDF unless its name ends in ".odt"; a
    // failure says so. Returns whether the file holds it.
    bool ecrit(const ChoixRapport& choix, const QString& chemin);

  private:
    const Programme& p_;
    Dialogues& dialogues_;
    CadreGraphique& graphique_;
    QWidget& fenetre_;
    std::function<double()> echelle_;
    SectionsRapport analyses_;
    ChoixRapport dernier_;
};

} // namespace orvane
