// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/styleorvane.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace orvane {

namespace {

// Fusion keeps finished pieces in a bitmap cache unless the painter's transform is more than a
// translation or a scale. A shear far below a thousandth of a pixel across a window makes it
// draw them afresh, as shapes, on the painter itself.
class SansCache {
  public:
    explicit SansCache(QPainter* p) : p_(p) {
        p_->save();
        // The shear is multiplied onto the current transform (the true argument). The save() just
        // before lets the destructor put the painter's transform back.
        p_->setTransform(QTransform(1, 1e-6, 0, 1, 0, 0), true);
    }
    ~SansCache() { p_->restore(); }
    // Not copyable: two guards on one save would restore twice.
    SansCache(const SansCache&) = delete;
    SansCache& operator=(const SansCache&) = delete;

  private:
    QPainter* p_;
};

bool estfleche(QStyle::PrimitiveElement e) {
    return e == QStyle::PE_IndicatorArrowDown || e == QStyle::PE_IndicatorArrowUp ||
           e == QStyle::PE_IndicatorArrowLeft || e == QStyle::PE_IndicatorArrowRight;
}

void fleche(QStyle::PrimitiveElement e, const QStyleOption& o, QPainter& p) {
    const QRectF r = o.rect;
    const QPointF c = r.center();
    // Half the triangle's width: a quarter of the shorter side. A 16 by 12 box gives s = 3, so a
    // down arrow is 6 wide and 3 tall.
    const double s = std::min(r.width(), r.height()) / 4.0;
    QPolygonF triangle;
    switch (e) {
    case QStyle::PE_IndicatorArrowDown:
        triangle << c + QPointF(-s, -s / 2) << c + QPointF(s, -s / 2) << c + QPointF(0, s / 2);
        break;
    case QStyle::PE_IndicatorArrowUp:
        triangle << c + QPointF(-s, s / 2) << c + QPointF(s, s / 2) << c + QPointF(0, -s / 2);
        break;
    case QStyle::PE_IndicatorArrowLeft:
        triangle << c + QPointF(s / 2, -s) << c + QPointF(s / 2, s) << c + QPointF(-s / 2, 0);
        break;
    // The right arrow. estfleche lets only the four arrow elements reach this function.
    default:
        triangle << c + QPointF(-s / 2, -s) << c + QPointF(-s / 2, s) << c + QPointF(s / 2, 0);
        break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Filled in the button-text colour, taken from the Disabled group when the widget is disabled.
    p.setBrush(
        o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
                        QPalette::ButtonText));
    p.drawPolygon(triangle);
    p.restore();
}

void cadrearrondi(QPainter& p, const QRectF& r, const QColor& bord, const QBrush& fond) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(bord);
    p.setBrush(fond);
    // Inset by half a pixel so that a one-pixel pen falls inside the rectangle. The corners have a
    // radius of 2.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.restore();
}

} // namespace

bool peintvectoriel(const QPainter* painter) {
    // Any engine other than Raster counts as vector output, such as PDF or a printer. A null
    // painter or engine counts as raster.
    return painter && painter->paintEngine() &&
           painter->paintEngine()->type() != QPaintEngine::Raster;
}

// Proxies Fusion, so anything not overridden is drawn as Fusion draws it.
StyleOrvane::StyleOrvane() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int StyleOrvane::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int taille = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: {
        // Without a widget there is no font to compare, so Fusion's size stands.
        if (!widget)
            return taille;
        // A 12-point widget in an 8-point application gives 1.5, so a 13-pixel indicator becomes
        // lround(19.5) = 20. Smaller fonts never shrink it.
        const double echelle = widget->font().pointSizeF() / QApplication::font().pointSizeF();
        return echelle > 1 ? int(std::lround(taille * echelle)) : taille;
    }
    default:
        return taille;
    }
}

void StyleOrvane::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // On screen every element is Fusion's unchanged. Only vector output is redrawn here.
    if (!peintvectoriel(painter))
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameGroupBox) {
        // A group box frame is a rounded outline in the Mid colour, with no fill.
        cadrearrondi(*painter, option->rect, option->palette.color(QPalette::Mid), Qt::NoBrush);
        return;
    }
    if (estfleche(element))
        return fleche(element, *option, *painter);
    if (element == PE_PanelButtonCommand) {
        // Plain colours: a printer in grey levels converts those, not Fusion's gradients.
        const bool defaut = option->state & State_HasFocus ||
                            (qstyleoption_cast<const QStyleOptionButton*>(option) &&
                             static_cast<const QStyleOptionButton*>(option)->features &
                                 QStyleOptionButton::DefaultButton);
        cadrearrondi(*painter, option->rect,
                     option->palette.color(defaut ? QPalette::Dark : QPalette::Mid),
                     option->palette.button());
        return;
    }
    // Any other element is Fusion's, with the cache bypassed so that it reaches the vector device
    // as shapes, not as a bitmap.
    SansCache sanscache(painter);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void StyleOrvane::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // Controls on screen go straight to Fusion. On vector output they are only stripped of the
    // cache.
    if (!peintvectoriel(painter))
        return QProxyStyle::drawControl(element, option, painter, widget);
    SansCache sanscache(painter);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void StyleOrvane::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (!peintvectoriel(painter))
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const QPalette& pal = option->palette;
    if (const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
        // A list on paper: its frame and its arrow; the text is drawn as text on its own.
        cadrearrondi(*painter, liste->rect, pal.color(QPalette::Mid), pal.button());
        // A copy of the list's option, narrowed to the arrow sub-control's rectangle, so that
        // fleche centres the triangle there.
        QStyleOption flechebas = *liste;
        flechebas.rect = subControlRect(control, liste, SC_ComboBoxArrow, widget);
        return fleche(PE_IndicatorArrowDown, flechebas, *painter);
    }
    if (const auto* curseur = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        // A slider on paper: its groove, its handle, and its ticks as Fusion draws them.
        const QRect rainure = subControlRect(control, curseur, SC_SliderGroove, widget);
        const QRect poignee = subControlRect(control, curseur, SC_SliderHandle, widget);
        // A track 4 pixels tall centred on the groove and filled with the base colour. Its part
        // left of the handle's centre is then painted in the highlight colour.
        QRectF ligne(rainure.left(), rainure.center().y() - 2, rainure.width(), 4);
        cadrearrondi(*painter, ligne, pal.color(QPalette::Mid), pal.base());
        // The right edge moves to the handle's centre, so the highlight shows the part of the
        // range below the value.
        ligne.setRight(poignee.center().x());
        cadrearrondi(*painter, ligne, pal.color(QPalette::Mid), pal.highlight());
        cadrearrondi(*painter, poignee, pal.color(QPalette::Dark), pal.button());
        QStyleOptionSlider graduations = *curseur;
        // Only the tick marks are left for Fusion, so that it does not draw its own groove and
        // handle over the ones above.
        graduations.subControls = SC_SliderTickmarks;
        SansCache sanscache(painter);
        return QProxyStyle::drawComplexControl(control, &graduations, painter, widget);
    }
    SansCache sanscache(painter);
    // Every other complex control is Fusion's, drawn without the cache.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace orvane
