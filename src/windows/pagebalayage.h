// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/pointsbalayage.h"
#include "state/mesures.h"
#include "windows/pageanalyse.h"
#include "windows/zoneanalyse.h"

#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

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
    // Pastes lines of (factor, velocity) into the table from its current row.
    void colle(const QString& texte);
    // What the exports name as the data: the experiment and its points, or the typed points.
    QString source() const;
    void exportegraphiques() override;
    void definirechelle(double echelle) override;

    QRadioButton* optexperience = nullptr;
    QComboBox* cboexperience = nullptr;
    QDoubleSpinBox* spnpas = nullptr;
    QDoubleSpinBox* spndebut = nullptr;
    QRadioButton* optsaisie = nullptr;
    QTableWidget* tblpoints = nullptr;
    QPushButton* btncoller = nullptr;
    QPushButton* btnvider = nullptr;
    QLabel* lblpoints = nullptr;
    QGroupBox* resultats = nullptr;
    ZoneAnalyse* zone = nullptr;
    QLabel* lblpoint = nullptr;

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
    int collageignore() const { return collageignore_; }
    // Analyses the source's points anew and shows the results and the plots.
    void recalcule();
    virtual void analyse(std::vector<PointBalayage> points) = 0;
    // The point behind point `p` of the plots.
    virtual PointBalayage pointtrace(PointTrace p) const = 0;
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void construitdonnees();
    void construitgraphiques();
    void montresurvol(std::optional<PointTrace> p, QPoint global);

    const Mesures& m_;
    ModeRepresentation mode_;
    std::vector<int> experiences_;
    int lignesignorees_ = 0; // table rows that are not two numbers
    int collageignore_ = 0;  // lines of the last paste that were not
    int hautresultats_ = 0;  // twips, where the next line of results goes
};

} // namespace orvane
