// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace orvane {

// The program's widget style: Fusion on screen. On paper (a picture recorded for the printer,
// a PDF) Fusion would paste small low-resolution bitmaps for frames, arrows, sliders and lists;
// there every element is drawn as lines, shapes and text instead, so a printed window is as
// sharp as the printer allows and its texts stay text.
class StyleOrvane : public QProxyStyle {
  public:
    StyleOrvane();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // Check boxes and options grow with their text in a window drawn at a larger scale.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Whether a painter draws on paper rather than on a screen image.
bool peintvectoriel(const QPainter* painter);

} // namespace orvane
