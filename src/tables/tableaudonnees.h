// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"
#include "tables/grilletexte.h"

#include <QWidget>
#include <array>

class QPushButton;
class QTabWidget;
class QTableView;

namespace orvane {

// The "Expériences réalisées" view: ten tabbed grids filled from the store.
class TableauDonnees : public QWidget {
    Q_OBJECT
  public:
    TableauDonnees(const Mesures& mesures, QWidget* parent = nullptr);

    void initialisetableau();
    void affichelecontenudutableau();
    void effacetableau();
    // The window's scale: column widths and row heights follow it.
    void appliqueechelle(double echelle);

    QTabWidget* sstab1() const { return sstab1_; }
    QTableView* grdexp(int k) const { return vues_[size_t(k)]; }
    const GrilleTexte& grille(int k) const { return *grilles_[size_t(k)]; }
    QPushButton* btnimprtableau = nullptr; // "&Imprimer": the shown experiment's printout
    QPushButton* btneffacerbis = nullptr;  // "&Effacer": the table's own clear

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void largeurscolonnes(int k);
    void retraduit();
    void retraduitgrilles();

    const Mesures& m_;
    double echelle_ = 1;
    QTabWidget* sstab1_;
    std::array<GrilleTexte*, nbexperiences> grilles_{};
    std::array<QTableView*, nbexperiences> vues_{};
};

} // namespace orvane
