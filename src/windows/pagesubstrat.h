// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyse.h"
#include "analysis/lecteur.h"
#include "analysis/textesresultats.h"
#include "state/mesures.h"
#include "windows/cadredonnees.h"
#include "windows/pageanalyse.h"
#include "windows/zoneanalyse.h"

#include <array>
#include <vector>

class QLabel;

namespace orvane {

// One row of a fit's results: the parameter, its value, standard error and 95 % interval.
struct LigneResultat {
    QLabel* nom = nullptr;
    QLabel* valeur = nullptr;
    QLabel* erreur = nullptr;
    QLabel* intervalle = nullptr;
};

// A fit's frame: a message where the fit gives no numbers, else a row per parameter under the
// columns' headings.
struct ResultatsAjustement {
    QLabel* echec = nullptr;
    QWidget* grille = nullptr;
    std::array<QLabel*, 3> entetes{}; // value, standard error, interval
    std::vector<LigneResultat> lignes;
    std::vector<const char*> noms; // the parameters', marked for translation
};

// The single-curve page: Km and Vm from a substrate sweep of the store, taken as a series of
// tubes, or from points the user types or pastes; the non-linear fit with its uncertainty beside
// the three straight-line estimates and, for a sigmoid, the Hill fit; the four classic plots.
class PageSubstrat : public PageAnalyse {
    Q_OBJECT
  public:
    PageSubstrat(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    QString titre() const override { return tr("Substrat"); }
    std::optional<ModeRepresentation> mode() const override {
        return ModeRepresentation::vitessesubstrat;
    }
    QWidget* premiercontrole() override;
    const Analyse& analyse() const { return analyse_; }
    // Pastes lines of (substrate, velocity) into the table from its current row.
    void colle(const QString& texte);
    // What the exports name as the data: the experiment and its tubes, or the typed points; in
    // French for a file.
    QString source(Lecteur l = Lecteur::utilisateur) const;
    // Writes the results' texts into their labels.
    void montre(const TextesAnalyse& textes);
    void exportecsv() override;
    void exportegraphiques() override;
    std::optional<SectionRapport> section() const override;
    // The points table's rows follow the window's scale.
    void definirechelle(double echelle) override;

    CadreDonnees* donnees = nullptr;
    QLabel* lblretenus = nullptr;
    ResultatsAjustement michaelis; // Km, Vm
    QLabel* lblecart = nullptr;
    std::array<QLabel*, 3> lblkmlineaire{};
    std::array<QLabel*, 3> lblvmlineaire{};
    ResultatsAjustement hill; // nH, K0,5, Vm
    QLabel* lblsigmoide = nullptr;

  private:
    void construitdonnees();
    void construitresultats();
    void construitgraphiques();
    std::vector<PointVitesse> points();
    void recalcule() override;
    void retraduitdonnees() override;

    const Mesures& m_;
    std::vector<int> experiences_;
    Analyse analyse_;
    int lignesignorees_ = 0; // table rows that are not two numbers
};

} // namespace orvane
