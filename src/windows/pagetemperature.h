// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysetemperature.h"
#include "windows/pagebalayage.h"

class QSpinBox;

namespace orvane {

// "Température": the optimum (or the plateau) of a temperature sweep from the fitted peak, and
// the activation energy and Q10 from the Arrhenius line over a range the student may change.
class PageTemperature : public PageBalayage {
    Q_OBJECT
  public:
    PageTemperature(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    QString titre() const override { return tr("Température"); }
    const AnalyseTemperature& analyse() const { return analyse_; }
    void exportecsv() override;

    QLabel* lbloptimum = nullptr;
    QLabel* lbldebut = nullptr; // a plateau's start
    QLabel* lblfin = nullptr;   // and end
    QSpinBox* spnarrheniusde = nullptr;
    QSpinBox* spnarrheniusa = nullptr;
    QPushButton* btnplagedefaut = nullptr;
    QLabel* lblplage = nullptr;
    QLabel* lblea = nullptr;
    QLabel* lblq10 = nullptr;

  protected:
    void analyse(std::vector<PointBalayage> points) override;
    PointBalayage pointtrace(PointTrace p) const override;

  private:
    AnalyseTemperature analyse_;
    bool plagechoisie_ = false; // the student set the Arrhenius range
};

} // namespace orvane
