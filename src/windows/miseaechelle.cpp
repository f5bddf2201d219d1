#include "windows/miseaechelle.h"

#include "graph/zonedessin.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Widgets the program placed itself, as opposed to the toolkit's pieces of a composite widget
// (placed by their widget or a layout).
bool placeparleprogramme(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    return !w.isWindow() && parent && !parent->layout() &&
           !w.objectName().startsWith(QStringLiteral("qt_")) &&
           !qobject_cast<const QAbstractScrollArea*>(parent) &&
           !qobject_cast<const QScrollBar*>(&w) && !qobject_cast<const QHeaderView*>(&w);
}

QRect multiplie(const QRect& r, double s) {
    const auto n = [s](int v) { return int(std::lround(v * s)); };
    return QRect(QPoint(n(r.left()), n(r.top())),
                 QPoint(n(r.right() + 1), n(r.bottom() + 1)) - QPoint(1, 1));
}

} // namespace

MiseAEchelle::MiseAEchelle(QWidget& zone, QWidget& contenu, QObject* parent)
    : QObject(parent), zone_(zone), contenu_(contenu) {}

void MiseAEchelle::enregistre() {
    base_ = contenu_.size();
    elements_.clear();
    for (QWidget* w : contenu_.findChildren<QWidget*>()) {
        if (!placeparleprogramme(*w))
            continue;
        elements_.push_back({w, w->geometry(), w->font().pointSizeF()});
    }
    zone_.installEventFilter(this);
}

bool MiseAEchelle::eventFilter(QObject* objet, QEvent* event) {
    if (objet == &zone_ && event->type() == QEvent::Resize && !base_.isEmpty()) {
        const double s = std::min(double(zone_.width()) / base_.width(),
                                  double(zone_.height()) / base_.height());
        applique(std::max(s, 0.25));
    }
    return QObject::eventFilter(objet, event);
}

void MiseAEchelle::applique(double s) {
    const QSize taille = (QSizeF(base_) * s).toSize();
    contenu_.setGeometry(
        QRect(QPoint((zone_.width() - taille.width()) / 2, (zone_.height() - taille.height()) / 2),
              taille));
    if (s == echelle_)
        return;
    echelle_ = s;
    // Fonts are set on each widget: a frame with a style sheet passes none down.
    for (const Element& e : elements_) {
        if (!e.widget)
            continue;
        e.widget->setGeometry(multiplie(e.place, s));
        QFont f = e.widget->font();
        f.setPointSizeF(e.points * s);
        e.widget->setFont(f);
        if (auto* zone = qobject_cast<ZoneDessin*>(e.widget.data()))
            zone->definirechelle(s);
    }
    if (surechelle)
        surechelle(s);
}

} // namespace orvane
