// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/traitementgraphique.h"

#include "graph/grille.h"
#include "model/formats.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr QColor gris(128, 128, 128);

// Grey dotted width 1 for grid lines; returns the colour to restore afterwards.
QColor stylegrille(SurfaceDessin& zone) {
    // The current colour is returned so stylecourbes can put it back after the grid.
    const QColor avant = zone.couleuravant();
    zone.definircouleuravant(gris);
    zone.definirstyle(StyleTrait::pointille);
    zone.definirlargeur(1);
    return avant;
}

void stylecourbes(SurfaceDessin& zone, QColor avant) {
    zone.definircouleuravant(avant);
    zone.definirstyle(StyleTrait::plein);
    zone.definirlargeur(2);
}

} // namespace

void TraitementGraphique::echelles() {
    // The plot is set from the corners (xmin, ymax) and (xmax, ymin). The x strip shares the x
    // range over a fixed 0 to 100 height, and the y strip the y range over a fixed 0 to 50 width.
    // The tick coordinates below are in these fixed units.
    s_.zone->echelle(m_.xmin, m_.ymax, m_.xmax, m_.ymin);
    s_.axex->echelle(m_.xmin, 100, m_.xmax, 0);
    s_.axey->echelle(0, m_.ymax, 50, m_.ymin);
}

void TraitementGraphique::effacegraphique() {
    s_.zone->efface();
    s_.axex->efface();
    s_.axey->efface();
}

void TraitementGraphique::grilleabscisses() {
    SurfaceDessin& zone = *s_.zone;
    const QColor avant = stylegrille(zone);
    pasx_ = pasxpour(m_.moderepresentation, m_.xmax - m_.xmin, pasx_);
    // The step starts at 0 and a negative span keeps it. A zero step would never end the loops, so
    // only the curve style is restored.
    if (pasx_ <= 0)
        return stylecourbes(zone, avant);
    // Grid lines start one step past xmin, so none is drawn on the left edge.
    for (int x = m_.xmin + pasx_; x <= m_.xmax; x += pasx_)
        zone.ligne(x, 0, x, 1000);
    stylecourbes(zone, avant);

    SurfaceDessin& axe = *s_.axex;
    // Tick labels start at xmin itself. With xmin 0, xmax 600 and a step of 60, the grid lies at
    // 60…600 and the labels at 0…600.
    for (int x = m_.xmin; x <= m_.xmax; x += pasx_) {
        axe.ligne(x, 60, x, 100);
        axe.definirpointcourant({double(x), 60});
        axe.imprime(etiquettex(m_.moderepresentation, x));
    }
}

void TraitementGraphique::grilleordonnees() {
    SurfaceDessin& zone = *s_.zone;
    const QColor avant = stylegrille(zone);
    pasy_ = pasypour(m_.ymax - m_.ymin, pasy_);
    if (pasy_ <= 0)
        return stylecourbes(zone, avant);
    // Horizontal grid lines span from x 0 to xmax, one at every step from ymin up.
    for (int y = m_.ymin; y <= m_.ymax; y += pasy_)
        zone.ligne(0, y, m_.xmax, y);
    stylecourbes(zone, avant);

    SurfaceDessin& axe = *s_.axey;
    // Labels stop below ymax. With ymin 0, ymax 100 and a step of 20, labels go at 0, 20, 40, 60
    // and 80 but not 100.
    for (int y = m_.ymin; y <= m_.ymax - 1; y += pasy_) {
        axe.ligne(40, y, 50, y);
        axe.definirpointcourant({0, double(y)});
        axe.imprime({double(y)});
    }
}

void TraitementGraphique::tracepoint(int i, int k) {
    dessinepoint(i, k);
    montrelectures(i, k);
}

void TraitementGraphique::dessinepoint(int i, int k) {
    const double y = m_.tabvaleur[i][k];
    const QColor& couleur = couleurcourbe_[size_t(k)];
    // Sample 0 of a curve is also set as a point at x 0.
    if (i == 0)
        s_.zone->point(0, y, couleur);
    // In pH mode only every fifth sample is drawn (i = 0, 5, 10, …); the other modes draw each
    // sample.
    if (m_.moderepresentation != ModeRepresentation::vitesseph || i % 5 == 0)
        s_.zone->ligneversa(i, y, couleur);
}

void TraitementGraphique::montrelectures(int i, int k) {
    if (!lecturesencours)
        return;
    const double y = m_.tabvaleur[i][k];
    // Only substrate-time mode shows the sample's time as mm'ss and its value to a tenth; every
    // other mode blanks both read-outs.
    if (m_.moderepresentation != ModeRepresentation::substrattemps)
        lecturesencours(QString(), QString());
    else
        lecturesencours(textemmss(i), textedecimal(arrondidixieme(y)));
}

void TraitementGraphique::tracecourbes() {
    // Experiment slots beyond the store's last one are never read, whatever numexp holds.
    const int derniere = std::min<int>(m_.numexp, nbexperiences - 1);
    int dernierk = -1;
    for (int k = 0; k <= derniere; ++k) {
        if (!m_.courbeaffichee[size_t(k)])
            continue;
        const int fin = dernierlisible(m_, k);
        for (int i = 0; i <= fin; ++i)
            dessinepoint(i, k);
        dernierk = k;
    }
    // Each sample drawn sets the read-outs; only the last one's texts remain to be seen.
    if (dernierk >= 0)
        montrelectures(dernierlisible(m_, dernierk), dernierk);
}

// The order matters. The surfaces are cleared first, then scaled before anything is drawn. The
// grid comes before the curves so the curves lie over it.
void TraitementGraphique::redessine() {
    effacegraphique();
    echelles();
    grilleabscisses();
    grilleordonnees();
    tracecourbes();
}

} // namespace orvane
