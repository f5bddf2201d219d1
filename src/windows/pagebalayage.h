// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/pointsbalayage.h"
#include "state/mesures.h"
#include "windows/cadredonnees.h"
#include "windows/pageanalyse.h"
#include "windows/zoneanalyse.h"

#include <vector>

class QGroupBox;
class QLabel;

namespace orvane {

// What a sweep page shares: its data, from a shown sweep of its mode (every point, or one every
// so many, as tubes) or from points typed or pasted; a results frame of French lines; the plots
// and the hovered point's read-out. Each page says how it analyses the points.
class PageBalayage : public PageAnalyse {
    Q_OBJECT
  public:
    PageBalayage(const Mesures& mesures, Dialogues& dialogues, ModeRepresentation mode,
                 QWidget* parent = nullptr);

    std::optional<ModeRepresentation> mode() const override { return mode_; }
    QWidget* premiercontrole() override;
    // What the exports name as the data: the experiment and its points, or the typed points; in
    // French for a file.
    QString source(Lecteur l = Lecteur::utilisateur) const;
    void exportegraphiques() override;
    void definirechelle(double echelle) override;
    // The page's result lines as it shows them, and its plots.
    std::optional<SectionRapport> section() const override;

    CadreDonnees* donnees = nullptr;
    QLabel* lblpoints = nullptr;
    QGroupBox* resultats = nullptr;

  protected:
    // Builds the data frame and the plots; the page then adds its results and calls `recalcule`.
    void construit();
    // A line of results in the frame, `lignes` lines of text high, below the previous one.
    QLabel* ajouteligne(int lignes = 2);
    // The place below the last line, for a page's own controls, `hauteur` twips high.
    QRect placesuivante(int hauteur);
    // The points as the source gives them, with the table rows that are not two numbers.
    std::vector<PointBalayage> points();
    int lignesignorees() const { return lignesignorees_; }
    int collageignore() const { return donnees->collageignore(); }
    // Analyses the source's points anew and shows the results and the plots.
    void recalcule() override;
    void retraduitdonnees() override;
    virtual void analyse(std::vector<PointBalayage> points) = 0;
    // The point behind point `p` of the plots.
    virtual PointBalayage pointtrace(PointTrace p) const = 0;

  private:
    void construitgraphiques();

    const Mesures& m_;
    ModeRepresentation mode_;
    std::vector<int> experiences_;
    int lignesignorees_ = 0;            // table rows that are not two numbers
    int hautresultats_ = 0;             // twips, where the next line of results goes
    std::vector<const QLabel*> lignes_; // the result lines, in their order
    bool vide_ = true;                  // no points to analyse
};

} // namespace orvane
