// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfaceqt.h"

#include <QPainter>

namespace orvane {

// The drawing operations on a painter that belongs to someone else (a page being printed or
// exported), within a rectangle of its logical coordinates. The painter's state is restored
// when the surface ends.
class SurfacePeintre final : public SurfaceQt {
  public:
    SurfacePeintre(QPainter& peintre, const QRectF& zone, const QLocale& locale = QLocale());
    ~SurfacePeintre() override;
    SurfacePeintre(const SurfacePeintre&) = delete;
    SurfacePeintre& operator=(const SurfacePeintre&) = delete;

  protected:
    QPainter& peintre() override { return p_; }
    QRectF zone() const override { return zone_; }

  private:
    QPainter& p_;
    QRectF zone_;
};

} // namespace orvane
