// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analyseph.h"
#include "windows/pagebalayage.h"

namespace orvane {

// "pH": the optimum pH of a pH sweep from the fitted peak, and the range where the activity
// stays above half its maximum.
class PagePh : public PageBalayage {
    Q_OBJECT
  public:
    PagePh(const Mesures& mesures, Dialogues& dialogues, QWidget* parent = nullptr);

    QString titre() const override { return QStringLiteral("pH"); }
    const AnalysePh& analyse() const { return analyse_; }
    void exportecsv() override;

    QLabel* lbloptimum = nullptr;
    QLabel* lbldebut = nullptr;
    QLabel* lblfin = nullptr;
    QLabel* lbldemiactivite = nullptr;

  protected:
    void analyse(std::vector<PointBalayage> points) override;
    PointBalayage pointtrace(PointTrace p) const override;

  private:
    AnalysePh analyse_;
};

} // namespace orvane
