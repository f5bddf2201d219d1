// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/tracesanalyse.h"
#include "platform/suitechelle.h"

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

namespace orvane {

// One point of one of the plots.
struct PointTrace {
    int trace = 0;
    int point = 0;
    bool operator==(const PointTrace&) const = default;
};

// Shows the plots of an analysis page, drawn anew at each paint, and reports the point under
// the mouse. At a window's scale the plots are drawn at their unscaled size, magnified.
class ZoneAnalyse : public QWidget, public SuitEchelle {
    Q_OBJECT
  public:
    explicit ZoneAnalyse(QWidget* parent = nullptr);

    void definirtraces(std::span<const DonneesTrace> traces);
    const std::vector<DonneesTrace>& traces() const { return traces_; }
    // The point drawn nearest to a position of the widget, within a few pixels.
    std::optional<PointTrace> pointproche(QPointF position) const;
    // Where a point is drawn in the widget.
    QPointF position(PointTrace p) const;
    void definirechelle(double echelle) override;
    // The plots' size and font at scale 1, which the exports draw at whatever the window's.
    QSizeF taillelogique() const;
    QFont policelogique() const;

  signals:
    // The mouse came over a point, or left every point (none).
    void survol(std::optional<orvane::PointTrace> point, QPoint global);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    std::vector<DonneesTrace> traces_;
    std::optional<PointTrace> survole_;
    double echelle_ = 1;
};

} // namespace orvane
