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
    QStringList entetes;
    std::vector<QStringList> lignes;
    bool vide() const { return lignes.empty(); }
};

// One part of an analysis' results: a caption, lines of text (messages, verdicts) and a table
// of estimates, each part optional.
struct BlocRapport {
    QString titre;
    QStringList lignes;
    TableauRapport tableau;
};

// A picture of the report, drawn as vectors into any rectangle of any painter; `taille` is its
// own size, whose proportions the report keeps.
struct DessinRapport {
    QSizeF taille;
    std::function<void(QPainter&, const QRectF&)> dessine;
};

// What an analysis page gives the report: its results as texts and its plots. A value: it holds
// copies of what it draws, so that it outlives the page and the window it came from.
struct SectionRapport {
    QString titre;
    std::vector<BlocRapport> blocs;
    DessinRapport traces;
};

// The last section of each analysis page in this run, in the order the pages first gave one.
// A page's new section replaces its previous one, found by title.
class SectionsRapport {
  public:
    void retiens(SectionRapport section);
    const std::vector<SectionRapport>& sections() const { return sections_; }

  private:
    std::vector<SectionRapport> sections_;
};

} // namespace orvane
