// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/inhibition.h"
#include "state/mesures.h"
#include "windows/pageanalyse.h"
#include "windows/zoneanalyse.h"

#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace orvane {

class TableauSaisie;

// The inhibition page: several substrate sweeps of the store, each at the inhibitor quantity its
// conditions recorded, or tubes typed or pasted as (substrate, inhibitor, velocity); the fit of
// each quantity, the replots of the apparent Km and Vm and the verdict they give with its
// constant; the four global models beside it; and the five plots.
class PageInhibition : public PageAnalyse {
    Q_OBJECT
  public:
    PageInhibition(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    QString titre() const override { return QStringLiteral("Inhibition"); }
    QWidget* premiercontrole() override;
    const EtudeInhibition& etude() const { return etude_; }
    // Pastes lines of (substrate, inhibitor, velocity) into the table from its current row.
    void colle(const QString& texte);
    // What the exports name as the data: the experiments and their tubes, or the typed points; in
    // French for a file.
    QString source(Lecteur l = Lecteur::utilisateur) const;
    void exportecsv() override;
    void exportegraphiques() override;
    void definirechelle(double echelle) override;
    std::optional<SectionRapport> section() const override;

    QRadioButton* optexperiences = nullptr;
    QListWidget* lstexperiences = nullptr;
    QSpinBox* spnpas = nullptr;
    QSpinBox* spndebut = nullptr;
    QRadioButton* optsaisie = nullptr;
    QTableWidget* tblpoints = nullptr;
    QPushButton* btncoller = nullptr;
    QPushButton* btnvider = nullptr;
    QLabel* lblsource = nullptr; // why the sweeps do not make a study, or the points kept
    QLabel* lblverdict = nullptr;
    QLabel* lblchangement = nullptr;
    QLabel* lblconstante = nullptr;
    QLabel* lblmauvais = nullptr;
    QLabel* lblpentekm = nullptr;
    QLabel* lblpentevm = nullptr;
    QTableWidget* tblmodeles = nullptr;

  private:
    void construitdonnees();
    void construitresultats();
    void construitgraphiques();
    std::vector<int> experiencescochees() const;
    std::vector<PointInhibition> points();
    void recalcule() override;
    void retraduitdonnees() override;
    void montre();
    // What hovering point `p` of the plots reads out: a replot point's fit, nothing elsewhere.
    QString lecture(const PointTrace& p) const;

    const Mesures& m_;
    std::vector<int> experiences_;
    EtudeInhibition etude_;
    QString incoherence_;
    TableauSaisie* saisie_ = nullptr;
    int lignesignorees_ = 0;
};

} // namespace orvane
