// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/miseaechelle.h"

#include "platform/centrefenetre.h"
#include "platform/suitechelle.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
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

void taillepolice(QWidget& w, double points) {
    QFont f = w.font();
    f.setPointSizeF(points);
    w.setFont(f);
}

} // namespace

Gabarit::Gabarit(QWidget& racine) {
    for (QWidget* w : racine.findChildren<QWidget*>())
        if (placeparleprogramme(*w))
            elements_.push_back({w, w->geometry(), w->font().pointSizeF()});
}

void Gabarit::applique(double s) {
    if (s == echelle_)
        return;
    echelle_ = s;
    // Fonts are set on each widget: a frame with a style sheet passes none down.
    for (const Element& e : elements_) {
        if (!e.widget)
            continue;
        e.widget->setGeometry(multiplie(e.place, s));
        taillepolice(*e.widget, e.points * s);
        if (auto* suit = dynamic_cast<SuitEchelle*>(e.widget.data()))
            suit->definirechelle(s);
    }
}

EchelleFenetre::EchelleFenetre(QWidget& fenetre)
    : fenetre_(fenetre), taille_(fenetre.size()),
      fixe_(fenetre.minimumSize() == fenetre.maximumSize()), gabarit_(fenetre) {}

void EchelleFenetre::applique(double s, bool centree) {
    // No larger than the screen holds, frame and title bar included (a window not shown yet has
    // no frame to measure: room is kept for one).
    if (const QScreen* ecran = fenetre_.screen()) {
        const QSize place = ecran->availableGeometry().size();
        const QSize cadre = fenetre_.isVisible() ? fenetre_.frameGeometry().size() - fenetre_.size()
                                                 : QSize(16, 40);
        s = std::min({s, double(place.width() - cadre.width()) / taille_.width(),
                      double(place.height() - cadre.height()) / taille_.height()});
    }
    s = std::max(s, 1.0);
    if (s == echelle_)
        return;
    echelle_ = s;
    const QSize taille = (QSizeF(taille_) * s).toSize();
    if (fixe_)
        fenetre_.setFixedSize(taille);
    else
        fenetre_.resize(taille);
    gabarit_.applique(s);
    if (auto* suit = dynamic_cast<SuitEchelle*>(&fenetre_))
        suit->definirechelle(s);
    if (centree)
        centrefenetre(fenetre_);
}

void suitechelle(QWidget& fenetre, double echelle, bool centree) {
    EchelleFenetre(fenetre).applique(echelle, centree);
}

MiseAEchelle::MiseAEchelle(QWidget& zone, QWidget& contenu, QMenuBar* barre, QObject* parent)
    : QObject(parent), zone_(zone), contenu_(contenu), barre_(barre) {}

void MiseAEchelle::enregistre() {
    base_ = contenu_.size();
    gabarit_ = std::make_unique<Gabarit>(contenu_);
    if (barre_) {
        hauteurbarre_ = barre_->sizeHint().height();
        pointsbarre_ = barre_->font().pointSizeF();
    }
    zone_.installEventFilter(this);
}

bool MiseAEchelle::eventFilter(QObject* objet, QEvent* event) {
    if (objet == &zone_ && event->type() == QEvent::Resize && !base_.isEmpty()) {
        // The menu bar grows with the window, from the room the window gives both: its height
        // never feeds back into its own scale.
        const int hauteurbarre = barre_ ? barre_->height() : 0;
        const double largeur = double(zone_.width()) / base_.width();
        const double barre = std::min(largeur, double(zone_.height() + hauteurbarre) /
                                                   (base_.height() + hauteurbarre_));
        echellebarre(std::max(barre, 0.25));
        const double s = std::min({barre, largeur, double(zone_.height()) / base_.height()});
        applique(std::max(s, 0.25));
    }
    return QObject::eventFilter(objet, event);
}

void MiseAEchelle::echellebarre(double s) {
    // Whole hundredths: the bar's height settles in one step.
    s = std::max(1.0, std::round(s * 100) / 100);
    if (!barre_ || s == echellebarre_)
        return;
    echellebarre_ = s;
    taillepolice(*barre_, pointsbarre_ * s);
    // The menus open as windows of their own, which take no font from the bar.
    for (QMenu* menu : barre_->findChildren<QMenu*>())
        taillepolice(*menu, pointsbarre_ * s);
}

void MiseAEchelle::applique(double s) {
    const QSize taille = (QSizeF(base_) * s).toSize();
    contenu_.setGeometry(
        QRect(QPoint((zone_.width() - taille.width()) / 2, (zone_.height() - taille.height()) / 2),
              taille));
    if (s == echelle_)
        return;
    echelle_ = s;
    gabarit_->applique(s);
    if (surechelle)
        surechelle(s);
}

} // namespace orvane
