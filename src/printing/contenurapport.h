// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reglages.h"
#include "printing/sectionrapport.h"
#include "state/mesures.h"

#include <QDate>
#include <QLocale>
#include <utility>
#include <vector>

namespace orvane {

// How much of each experiment's samples the report's tables hold: the rows the data table
// shows, every tenth of them, or no table.
enum class DonneesRapport { completes, unsurdix, aucune };

// Everything a report shows, in the interface's language and the user's number format: the title
// block, the conditions of the chosen experiments and the settings, the graph with its legend, the
// analyses, the data tables. The writers lay it out; they add only the headings and the empty
// conclusion.
struct ContenuRapport {
    QString titre;             // of the practical
    QString noms;              // the students'
    QString classe;            // the class
    QDate date;                // the practical's
    TableauRapport conditions; // a row per chosen experiment
    QStringList reglages;    // the noise and denaturation settings, which hold for every experiment
    DessinRapport graphique; // the graph as the screen shows it, with its legend
    std::vector<SectionRapport> analyses; // the analyses kept, in their pages' order
    std::vector<std::pair<QString, TableauRapport>> donnees; // caption and table, per experiment
};

// A row per experiment k of `experiences`: its number, the enzyme, the substrate and the other
// molecule with their quantities at its start (the quantity a sweep varies reads "balayé"), the
// temperature, the pH and the representation mode.
TableauRapport tableauconditions(const Mesures& m, const std::vector<int>& experiences,
                                 const QLocale& locale);

// The measurement noise and the denaturation temperature's variation, one line each.
QStringList textesreglages(const Reglages& r, const QLocale& locale);

// The samples of experiment k as the data table shows them, its empty columns left out.
TableauRapport tableaudonnees(const Mesures& m, int k, DonneesRapport choix, const QLocale& locale);

// The representation mode as its menu item names it.
QString textemode(ModeRepresentation mode);

} // namespace orvane
