// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/dessinpage.h"

#include "graph/grille.h"

namespace orvane {

namespace {

constexpr QColor gris(128, 128, 128);
constexpr QColor noir(0, 0, 0);

// Grey, dotted, one pixel wide: the grid's pen, set on the plot area before each axis draws its
// grid lines.
void stylegrille(SurfaceDessin& zone) {
    zone.definircouleuravant(gris);
    zone.definirstyle(StyleTrait::pointille);
    zone.definirlargeur(1);
}

} // namespace

void DessinPage::dessine(const SurfacesGraphique& s) {
    s_ = s;
    for (SurfaceDessin* surface : {s_.zone, s_.axex, s_.axey})
        surface->efface();
    // The plot area takes the x bounds across and the y bounds from ymax to ymin; the x strip
    // shares its x range and the y strip its y range, so ticks line up with the grid.
    s_.zone->echelle(m_.xmin, m_.ymax, m_.xmax, m_.ymin);
    s_.axex->echelle(m_.xmin, 100, m_.xmax, 0);
    s_.axey->echelle(0, m_.ymax, 50, m_.ymin);
    // ordonnees must run before abscisses, which keeps the black colour ordonnees leaves on the
    // plot area.
    ordonnees();
    abscisses();
    // The last slot drawn is numexp clamped to the array: with numexp 12 and 10 slots, slots 0 to
    // 9 are drawn.
    const int derniere = std::min<int>(m_.numexp, nbexperiences - 1);
    for (int k = 0; k <= derniere; ++k)
        if (m_.courbeaffichee[size_t(k)])
            for (int i = 0; i <= dernierlisible(m_, k); ++i)
                affichebuff(i, k);
}

void DessinPage::ordonnees() {
    SurfaceDessin& zone = *s_.zone;
    pasy_ = pasypour(m_.ymax - m_.ymin, pasy_);
    stylegrille(zone);
    // A step of zero or less draws neither grid nor labels, since such a step would never advance
    // the loops.
    if (pasy_ > 0)
        for (int y = m_.ymin; y <= m_.ymax; y += pasy_)
            zone.ligne(0, y, m_.xmax, y);
    zone.definircouleuravant(noir);
    zone.definirstyle(StyleTrait::plein);
    zone.definirlargeur(2);
    if (pasy_ <= 0)
        return;
    SurfaceDessin& axe = *s_.axey;
    for (int y = m_.ymin; y <= m_.ymax - 1; y += pasy_) {
        axe.ligne(35, y, 50, y);
        axe.definirpointcourant({0, double(y)});
        axe.imprime({double(y)});
    }
}

void DessinPage::abscisses() {
    SurfaceDessin& zone = *s_.zone;
    const ModeRepresentation mode = m_.moderepresentation;
    const QColor retenue = zone.couleuravant();
    stylegrille(zone);
    pasx_ = pasxpour(mode, m_.xmax - m_.xmin, pasx_);
    // Grid lines start one step past xmin, while the labels below start at xmin itself.
    if (pasx_ > 0)
        for (int x = m_.xmin + pasx_; x <= m_.xmax; x += pasx_)
            zone.ligne(x, 0, x, 1000);
    zone.definirstyle(StyleTrait::plein);
    if (mode == ModeRepresentation::substrattemps) {
        // Over time the curves are drawn in the grid's width; their colours are their own.
        zone.definirlargeur(1);
        s_.axex->definircouleuravant(retenue);
    } else {
        zone.definircouleuravant(retenue);
        zone.definirlargeur(2);
    }
    if (pasx_ <= 0)
        return;
    SurfaceDessin& axe = *s_.axex;
    for (int x = m_.xmin; x <= m_.xmax; x += pasx_) {
        axe.ligne(x, 60, x, 100);
        axe.definirpointcourant({double(x), 60});
        axe.imprime(etiquettex(mode, x));
    }
}

void DessinPage::affichebuff(int i, int k) {
    const double v = m_.tabvaleur[size_t(i)][size_t(k)];
    const QColor& couleur = couleurcourbe_[size_t(k)];
    // The first sample sets the line's start at x 0, and each sample then joins a line to (i, v),
    // so x is the sample's index.
    if (i == 0)
        s_.zone->point(0, v, couleur);
    s_.zone->ligneversa(i, v, couleur);
}

} // namespace orvane
