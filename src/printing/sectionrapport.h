// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace orvane {

// A table of the report: its heading row, then its rows, every cell already written in the
// user's number format.
struct TableauRapport {
    QStringList entetes;             // the heading row
    std::vector<QStringList> lignes; // the rows, as many cells each
};

// One part of an analysis' results: a caption, lines of text (messages, verdicts) and a table
// of estimates, each part optional.
struct BlocRapport {
    QString titre;          // its caption, or none
    QStringList lignes;     // messages and verdicts, printed under the table
    TableauRapport tableau; // estimates, or none
};

// A picture of the report, drawn as vectors into any rectangle of any painter; `taille` is its
// own size, whose proportions the report keeps.
struct DessinRapport {
    QSizeF taille;                                         // its own size
    std::function<void(QPainter&, const QRectF&)> dessine; // draws it into a rectangle
};

// What an analysis page gives the report: its results as texts and its plots. A value: it holds
// copies of what it draws, so that it outlives the page and the window it came from.
struct SectionRapport {
    QString titre;                  // the page's tab title
    std::vector<BlocRapport> blocs; // its results, in order
    DessinRapport traces;           // its plots
    // The page it came from, whatever the language of its title; its title when empty.
    QString page;
};

// The last section of each analysis page in this run, in the order the pages first gave one.
// A page's new section replaces its previous one, found by page, even when the language of the
// interface changed in between.
class SectionsRapport {
  public:
    void retiens(SectionRapport section);
    const std::vector<SectionRapport>& sections() const { return sections_; }

  private:
    std::vector<SectionRapport> sections_;
};

} // namespace orvane
