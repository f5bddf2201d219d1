// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/zonedessin.h"

#include "platform/styleorvane.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvane {

namespace {

int codebouton(Qt::MouseButtons boutons) {
    if (boutons & Qt::LeftButton)
        return 1;
    if (boutons & Qt::RightButton)
        return 2;
    if (boutons & Qt::MiddleButton)
        return 4;
    return 0;
}

} // namespace

ZoneDessin::ZoneDessin(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Changes are gathered into one rectangle and shown once control returns to the event loop.
    surface_.surmodification = [this] {
        QMetaObject::invokeMethod(this, &ZoneDessin::montremodifications, Qt::QueuedConnection);
    };
}

QSize ZoneDessin::taillelogique() const {
    return (QSizeF(size()) / echelle_).toSize();
}

void ZoneDessin::definirechelle(double echelle) {
    if (echelle == echelle_)
        return;
    echelle_ = echelle;
    ajustedensite();
}

// The picture keeps the area's unscaled size in its own units, drawn at the screen's density
// times the scale: a larger area is drawn again with more pixels, never stretched.
void ZoneDessin::ajustedensite() {
    const double ratio = devicePixelRatioF() * echelle_;
    if (surface_.taillelogique() == taillelogique() && surface_.image().devicePixelRatio() == ratio)
        return;
    surface_.redimensionne(taillelogique(), ratio);
    emit redessinrequis();
}

void ZoneDessin::montremodifications() {
    const QRectF r = surface_.prendsmodifications();
    update(QRectF(r.topLeft() * echelle_, r.size() * echelle_).toAlignedRect());
}

void ZoneDessin::resizeEvent(QResizeEvent*) {
    ajustedensite();
}

void ZoneDessin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        ajustedensite();
    QWidget::changeEvent(event);
}

void ZoneDessin::peintlignesfixes(QPainter& p) {
    // A line may reach past the area (the print page's abscissa axis does): it stops at its
    // edge, on a page as on the screen.
    p.setClipRect(QRect(QPoint(0, 0), taillelogique()));
    QPen stylo(palette().color(QPalette::WindowText));
    for (const LigneFixe& l : lignesfixes_) {
        stylo.setWidthF(l.largeur);
        p.setPen(stylo);
        p.drawLine(l.ligne);
    }
}

namespace {

constexpr double rayonrepere = 5;

QRectF autour(QPointF centre, double echelle) {
    const double r = (rayonrepere + 2) * echelle;
    return {centre * echelle - QPointF(r, r), QSizeF(2 * r, 2 * r)};
}

} // namespace

void ZoneDessin::definirrepere(std::optional<QPointF> logique) {
    if (logique == repere_)
        return;
    if (repere_)
        update(autour(*repere_, echelle_).toAlignedRect());
    repere_ = logique;
    if (repere_)
        update(autour(*repere_, echelle_).toAlignedRect());
}

void ZoneDessin::peintrepere(QPainter& p) {
    if (!repere_)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(*repere_, rayonrepere, rayonrepere);
    p.restore();
}

void ZoneDessin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(echelle_, echelle_);
    if (dessinvectoriel && peintvectoriel(&p)) {
        dessinvectoriel(p);
    } else {
        ajustedensite();
        const QImage& image = surface_.image();
        // At a scale the picture, a whole number of its own units, may fall a pixel short of
        // the area's edge: the rest takes the background rather than what lay there before.
        const QSizeF couvert = QSizeF(image.size()) / image.devicePixelRatio();
        if (couvert.width() * echelle_ < width() || couvert.height() * echelle_ < height())
            p.fillRect(QRectF(QPointF(0, 0), QSizeF(size()) / echelle_), surface_.couleurfond());
        p.drawImage(QPointF(0, 0), image);
    }
    peintlignesfixes(p);
    peintrepere(p);
}

QImage ZoneDessin::rendu() {
    ajustedensite();
    QImage image = surface_.image().copy();
    QPainter p(&image);
    peintlignesfixes(p);
    peintrepere(p);
    return image;
}

QPointF ZoneDessin::versutilisateur(QPointF pixel) const {
    return surface_.versutilisateur(pixel / echelle_);
}

void ZoneDessin::mousePressEvent(QMouseEvent* e) {
    const QPointF u = versutilisateur(e->position());
    emit sourisenfoncee(codebouton(e->button()), u.x(), u.y());
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = versutilisateur(e->position());
    emit sourisdeplacee(codebouton(e->buttons()), u.x(), u.y());
}

void ZoneDessin::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = versutilisateur(e->position());
    emit sourisrelachee(codebouton(e->button()), u.x(), u.y());
}

} // namespace orvane
