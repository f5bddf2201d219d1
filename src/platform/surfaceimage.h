// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfaceqt.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace orvane {

// A drawing surface kept in an off-screen image at the screen's pixel density. The painter
// stays open between operations; `image()` closes it so the picture can be shown.
class SurfaceImage final : public SurfaceQt {
  public:
    explicit SurfaceImage(QSize taillelogique = {1, 1}, double ratio = 1,
                          const QLocale& locale = QLocale());
    ~SurfaceImage() override;

    // Resizes the image; its content is lost and must be redrawn.
    void redimensionne(QSize taillelogique, double ratio);
    QSize taillelogique() const { return taille_; }
    const QImage& image();

    // Called when the picture changes after its changes were last taken (`prendsmodifications`),
    // to refresh only that part of a screen.
    std::function<void()> surmodification;

  protected:
    QPainter& peintre() override;
    QRectF zone() const override;
    void premieremodification() override;

  private:
    QSize taille_;
    QImage image_;
    std::unique_ptr<QPainter> peintre_;
};

} // namespace orvane
