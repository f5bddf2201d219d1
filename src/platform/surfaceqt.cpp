// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surfaceqt.h"

#include "model/formats.h"
#include "platform/decoupetrait.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace orvane {

namespace {

// Dotted lines are cut to the part that crosses the surface, their dots kept in place.
void coupepointilles(std::vector<QLineF>& lignes, const QPen& stylo, const QRectF& zone) {
    if (stylo.style() == Qt::SolidLine)
        return;
    double motif = 0;
    for (const qreal longueur : stylo.dashPattern())
        motif += longueur;
    const double periode = motif * std::max(1.0, stylo.widthF());
    const double marge = stylo.widthF() + 2;
    const QRectF cadre = zone.adjusted(-marge, -marge, marge, marge);
    std::vector<QLineF> coupees;
    coupees.reserve(lignes.size());
    for (const QLineF& l : lignes)
        if (const auto c = decoupetrait(l, cadre, periode))
            coupees.push_back(*c);
    lignes.swap(coupees);
}

} // namespace

SurfaceQt::SurfaceQt(const QLocale& locale) : locale_(locale) {}

void SurfaceQt::copieapparence(const SurfaceQt& autre) {
    avant_ = autre.avant_;
    fond_ = autre.fond_;
    largeur_ = autre.largeur_;
    style_ = autre.style_;
    mode_ = ModeDessin::copie;
    police_ = autre.police_;
    locale_ = autre.locale_;
}

void SurfaceQt::echelle(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    finconnue_ = false;
}

void SurfaceQt::modifie(double gauche, double haut, double droite, double bas) {
    if (gauche_ > droite_) {
        gauche_ = gauche;
        haut_ = haut;
        droite_ = droite;
        bas_ = bas;
        premieremodification();
        return;
    }
    gauche_ = std::min(gauche_, gauche);
    haut_ = std::min(haut_, haut);
    droite_ = std::max(droite_, droite);
    bas_ = std::max(bas_, bas);
}

QRectF SurfaceQt::prendsmodifications() {
    if (gauche_ > droite_)
        return {};
    const QRectF r(QPointF(gauche_, haut_), QPointF(droite_, bas_));
    gauche_ = 1;
    droite_ = 0;
    return r;
}

QPointF SurfaceQt::verslogique(QPointF u) const {
    const QRectF z = zone();
    const double dx = x2_ != x1_ ? x2_ - x1_ : 1;
    const double dy = y2_ != y1_ ? y2_ - y1_ : 1;
    return {z.left() + (u.x() - x1_) * z.width() / dx, z.top() + (u.y() - y1_) * z.height() / dy};
}

QPointF SurfaceQt::versutilisateur(QPointF l) const {
    const QRectF z = zone();
    const double dx = x2_ != x1_ ? x2_ - x1_ : 1;
    const double dy = y2_ != y1_ ? y2_ - y1_ : 1;
    return {x1_ + (l.x() - z.left()) * dx / z.width(), y1_ + (l.y() - z.top()) * dy / z.height()};
}

void SurfaceQt::efface() {
    trace_.clear();
    QPainter& p = peintre();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(zone(), fond_);
    courant_ = {0, 0};
    modifie(zone());
}

void SurfaceQt::preparepeintre(QPainter& p, const ClePinceau& cle, bool inversion, bool lisse) {
    // Only what changed is handed to the painter.
    if (!(cle == clepinceau_)) {
        QPen stylo(cle.couleur);
        stylo.setWidthF(cle.largeur);
        stylo.setStyle(cle.style == StyleTrait::pointille ? Qt::DotLine : Qt::SolidLine);
        stylo.setCapStyle(Qt::FlatCap);
        p.setPen(stylo);
        clepinceau_ = cle;
    }
    // Inverting twice must restore every pixel, which partial antialiased coverage would not.
    p.setRenderHint(QPainter::Antialiasing, lisse && !inversion);
    p.setCompositionMode(inversion ? QPainter::RasterOp_NotDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void SurfaceQt::traceligne(QPointF de, QPointF a, QColor couleur) {
    // A curve's line starts where the previous one ended: its position is known already.
    const bool suite = finconnue_ && de.x() == finutilisateur_.x() && de.y() == finutilisateur_.y();
    const QPointF l1 = suite ? finlogique_ : verslogique(de);
    const QPointF l2 = verslogique(a);
    finutilisateur_ = a;
    finlogique_ = l2;
    finconnue_ = true;
    const double marge = largeur_ + 2;
    modifie(std::min(l1.x(), l2.x()) - marge, std::min(l1.y(), l2.y()) - marge,
            std::max(l1.x(), l2.x()) + marge, std::max(l1.y(), l2.y()) + marge);
    courant_ = a;
    // Joined segments of one pen are stroked together: a curve is one polyline, not hundreds
    // of separate strokes. Inverted lines are drawn at once so that a second pass undoes them.
    const ClePinceau cle{couleur, largeur_, style_};
    if (mode_ == ModeDessin::copie && !trace_.empty() && cle == cletrace_ &&
        ((trace_.back().x() == l1.x() && trace_.back().y() == l1.y()) || trace_.back() == l1)) {
        trace_.push_back(l2);
        return;
    }
    videtrace();
    if (mode_ == ModeDessin::copie) {
        trace_ = {l1, l2};
        cletrace_ = cle;
        return;
    }
    // A zero-length inverted line draws nothing, so a rubber band leaves no stray pixel.
    if (l1 == l2)
        return;
    QPainter& p = peintre();
    preparepeintre(p, cle, true, false);
    std::vector<QLineF> ligne{{l1, l2}};
    coupepointilles(ligne, p.pen(), zone());
    p.drawLines(ligne.data(), int(ligne.size()));
}

void SurfaceQt::videtrace() {
    if (trace_.empty())
        return;
    QPainter& p = peintre();
    const QPointF& premier = trace_.front();
    // Axis-parallel lines stay sharp; slanted ones are smoothed.
    const bool droit =
        trace_.size() == 2 && (premier.x() == trace_[1].x() || premier.y() == trace_[1].y());
    preparepeintre(p, cletrace_, false, !droit);
    if (trace_.size() == 2 && trace_[0] == trace_[1]) {
        p.drawPoint(premier);
    } else {
        // Separate segments: a polyline's joins cost more to stroke than the lines themselves.
        segments_.clear();
        for (size_t i = 1; i < trace_.size(); ++i)
            segments_.emplace_back(trace_[i - 1], trace_[i]);
        coupepointilles(segments_, p.pen(), zone());
        p.drawLines(segments_.data(), int(segments_.size()));
    }
    trace_.clear();
}

void SurfaceQt::point(double x, double y, QColor couleur) {
    videtrace();
    const QPointF l = verslogique({x, y});
    QPainter& p = peintre();
    const bool inversion = mode_ == ModeDessin::inversion;
    preparepeintre(p, {couleur, largeur_, style_}, inversion, false);
    const double cote = std::max(1.0, double(largeur_));
    const QRectF carre(l.x() - cote / 2, l.y() - cote / 2, cote, cote);
    if (inversion)
        p.fillRect(carre, Qt::white); // the raster operation ignores the colour
    else
        p.fillRect(carre, couleur);
    modifie(QRectF(l.x() - cote, l.y() - cote, 2 * cote, 2 * cote));
    courant_ = {x, y};
}

void SurfaceQt::ligne(double x1, double y1, double x2, double y2) {
    traceligne({x1, y1}, {x2, y2}, avant_);
}

void SurfaceQt::ligneversa(double x, double y, QColor couleur) {
    traceligne(courant_, {x, y}, couleur);
}

void SurfaceQt::imprime(const std::vector<ElementImpression>& elements) {
    QString texte;
    for (const ElementImpression& e : elements) {
        if (const double* nombre = std::get_if<double>(&e))
            texte += texteimpression(*nombre, locale_);
        else
            texte += std::get<QString>(e);
    }
    videtrace();
    QPainter& p = peintre();
    p.setFont(police_);
    p.setPen(avant_);
    clepinceau_ = {};
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFontMetricsF mesures(police_, p.device());
    const QPointF coin = verslogique(courant_);
    // Left and top aligned, unclipped: the text starts at the corner whatever the box's width,
    // and the painter tells where it went, which spares laying it out a second time.
    QRectF cadre;
    p.drawText(QRectF(coin, QSizeF(0, mesures.height())),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte, &cadre);
    modifie(cadre);
    const QPointF suivant = versutilisateur({zone().left(), coin.y() + mesures.height()});
    courant_ = {x1_, suivant.y()};
}

} // namespace orvane
