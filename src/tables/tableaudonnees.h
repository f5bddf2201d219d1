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

    QTabWidget* sstab1() const { return sstab1_; }
    QTableView* grdexp(int k) const { return vues_[size_t(k)]; }
    const GrilleTexte& grille(int k) const { return *grilles_[size_t(k)]; }
    QPushButton* btnimprtableau = nullptr;
    QPushButton* btneffacerbis = nullptr;

  private:
    const Mesures& m_;
    QTabWidget* sstab1_;
    std::array<GrilleTexte*, nbexperiences> grilles_{};
    std::array<QTableView*, nbexperiences> vues_{};
};

} // namespace orvane
