// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/formesschema.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace orvane {

namespace {

const std::array<PlaceForme, 4> places{{
    {3405, 3510, {7440, 0}, {3705, 2040}, {7800, 360}},
    {4755, 2805, {2880, 3840}, {2880, 3840}, {2880, 3840}},
    {2145, 2250, {0, 360}, {2055, 2655}, {360, 720}},
    {1215, 2010, {8640, 3840}, {5880, 3250}, {9000, 4200}},
}};

// The shapes are drawn in the schema's own twips, as they sit once placed, then moved to
// their boxes: the keys and the notches are then the same lines, 30 twips (2 pixels) apart.
constexpr double hautenzyme = 3840;
constexpr double jeu = 30;

// The active site's key: straight sides narrowing to a round end, from `haut` down. `marge`
// widens it all round, which turns the key into its notch.
QPainterPath cleactive(double marge, double haut = hautenzyme - 140) {
    const double gauche = 5990 - marge, droite = 6985 + marge;
    const double centre = (5990 + 6985) / 2.0, rayon = 327.5 + marge;
    QPainterPath p;
    p.moveTo(gauche, haut);
    p.lineTo(gauche, hautenzyme);
    p.lineTo(centre - rayon, 4700);
    p.arcTo(QRectF(centre - rayon, 4700 - rayon, 2 * rayon, 2 * rayon), 180, 180);
    p.lineTo(droite, hautenzyme);
    p.lineTo(droite, haut);
    p.closeSubpath();
    return p;
}

// The non-competitive inhibitor's key: square sides ending in a point.
QPainterPath cleinc(double marge, double haut = hautenzyme - 140) {
    QPainterPath p;
    p.moveTo(3180 - marge, haut);
    p.lineTo(3180 - marge, 4300 + marge / 3);
    p.lineTo(3555, 4800 + 5 * marge / 3);
    p.lineTo(3930 + marge, 4300 + marge / 3);
    p.lineTo(3930 + marge, haut);
    p.closeSubpath();
    return p;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath dansboite(const QPainterPath& p, Forme f) {
    return p.translated(-placeforme(f).placee);
}

QPainterPath enzymeplacee() {
    QPainterPath corps;
    corps.addRoundedRect(QRectF(2880, hautenzyme, 4755, 2400), 420, 420);
    for (const auto& [cx, cy, rx, ry] :
         std::array<std::array<double, 4>, 4>{{{3560, 5820, 680, 560},
                                               {4700, 6100, 900, 545},
                                               {6100, 6050, 850, 560},
                                               {7040, 5820, 595, 560}}})
        corps = corps.united(ellipse(cx, cy, rx, ry));
    return corps.subtracted(cleactive(jeu)).subtracted(cleinc(jeu));
}

QPainterPath substratplace() {
    return ellipse(5700, 2925, 1390, 870).united(cleactive(0, 2925));
}

QPainterPath incplace() {
    return ellipse(3100, 3260, 1020, 540).united(cleinc(0, 3260));
}

QPainterPath icplace() {
    QPainterPath corps;
    corps.addRoundedRect(QRectF(5880, 3265, 1215, 535), 180, 180);
    return corps.united(cleactive(0));
}

// A notch is the part of its widened key inside the enzyme's box.
QPainterPath encoche(const QPainterPath& cle) {
    QPainterPath boite;
    boite.addRect(2880, hautenzyme, 4755, 2805);
    return dansboite(cle.intersected(boite), Forme::enzyme);
}

} // namespace

const PlaceForme& placeforme(Forme f) {
    return places[size_t(f)];
}

QPainterPath cheminforme(Forme f) {
    switch (f) {
    case Forme::substrat:
        return dansboite(substratplace(), f);
    case Forme::enzyme:
        return dansboite(enzymeplacee(), f);
    case Forme::inc:
        return dansboite(incplace(), f);
    case Forme::ic:
        return dansboite(icplace(), f);
    }
    return {};
}

QPainterPath siteactif() {
    return encoche(cleactive(jeu));
}

QPainterPath siteinc() {
    return encoche(cleinc(jeu));
}

QColor couleurforme(Forme f) {
    switch (f) {
    case Forme::substrat:
        return QColor(0, 150, 0);
    case Forme::enzyme:
        return QColor(30, 80, 220);
    case Forme::inc:
        return QColor(225, 20, 20);
    case Forme::ic:
        return QColor(192, 192, 0);
    }
    return Qt::black;
}

void dessineforme(QPainter& p, Forme f, const QRectF& cible) {
    const PlaceForme& place = placeforme(f);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(cible.topLeft());
    p.scale(cible.width() / place.largeur, cible.height() / place.hauteur);
    const QColor c = couleurforme(f);
    // Lit from the upper left, as the molecular pictures are.
    QLinearGradient degrade(0, 0, place.largeur, place.hauteur);
    degrade.setColorAt(0, c.lighter(140));
    degrade.setColorAt(0.5, c);
    degrade.setColorAt(1, c.darker(150));
    QPen trait(c.darker(200), 1.2);
    trait.setCosmetic(true);
    p.setPen(trait);
    p.setBrush(degrade);
    p.drawPath(cheminforme(f));
    p.restore();
}

} // namespace orvane
