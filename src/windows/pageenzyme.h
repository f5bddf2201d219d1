// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyseenzyme.h"
#include "windows/pagebalayage.h"

namespace orvane {

// "Enzyme": the line through an enzyme sweep, its slope and intercept, and whether the velocity
// is proportional to the amount of enzyme.
class PageEnzyme : public PageBalayage {
    Q_OBJECT
  public:
    PageEnzyme(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    QString titre() const override { return QStringLiteral("Enzyme"); }
    const AnalyseEnzyme& analyse() const { return analyse_; }
    void exportecsv() override;

    QLabel* lblpente = nullptr;
    QLabel* lblordonnee = nullptr;
    QLabel* lblr2 = nullptr;
    QLabel* lblsuites = nullptr;
    QLabel* lblverdict = nullptr;

  protected:
    void analyse(std::vector<PointBalayage> points) override;
    PointBalayage pointtrace(PointTrace p) const override;

  private:
    AnalyseEnzyme analyse_;
};

} // namespace orvane
