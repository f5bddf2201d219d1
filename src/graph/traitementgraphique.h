// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/etatgraphique.h"
#include "platform/surfacedessin.h"
#include "state/mesures.h"

#include <QString>
#include <array>
#include <functional>

namespace orvane {

// The three surfaces the graph draws on.
struct SurfacesGraphique {
    SurfaceDessin* zone = nullptr; // plot area
    SurfaceDessin* axex = nullptr; // x-axis strip
    SurfaceDessin* axey = nullptr; // y-axis strip
};

// traitementgraphique: scales, grid, ticks, labels and curves of the store, in the curves'
// colours, on any set of surfaces.
class TraitementGraphique {
  public:
    TraitementGraphique(const Mesures& mesures,
                        const std::array<QColor, nbexperiences>& couleurcourbe)
        : m_(mesures), couleurcourbe_(couleurcourbe) {}

    void definirsurfaces(const SurfacesGraphique& s) { s_ = s; }
    const SurfacesGraphique& surfaces() const { return s_; }

    void echelles();
    void effacegraphique();
    void grilleabscisses();
    void grilleordonnees();
    void tracepoint(int i, int k);
    void tracecourbes();
    // Clear, scales, grid and every shown curve: the picture rebuilt from the store.
    void redessine();

    int16_t pasx() const { return pasx_; }
    int16_t pasy() const { return pasy_; }

    // The "Mesure en cours" read-outs that drawing a sample updates (x, y).
    std::function<void(const QString&, const QString&)> lecturesencours;

  private:
    void dessinepoint(int i, int k);
    void montrelectures(int i, int k);

    const Mesures& m_;
    const std::array<QColor, nbexperiences>& couleurcourbe_;
    SurfacesGraphique s_;
    int16_t pasx_ = 0;
    int16_t pasy_ = 0;
};

} // namespace orvane
