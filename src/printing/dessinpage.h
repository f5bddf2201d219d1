// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/traitementgraphique.h"
#include "state/mesures.h"

#include <QColor>
#include <array>

namespace orvane {

// The graph of the print page, drawn afresh from the store, the bounds, the mode and the curve
// colours with the page's own ticks, labels and pen widths: every sample is joined, in every
// mode, and curves are one pixel wide over time, two over a swept factor.
class DessinPage {
  public:
    // The grid steps start from the graph's current ones, kept when a span is negative.
    DessinPage(const Mesures& mesures, const std::array<QColor, nbexperiences>& couleurcourbe,
               int16_t pasx, int16_t pasy)
        : m_(mesures), couleurcourbe_(couleurcourbe), pasx_(pasx), pasy_(pasy) {}

    void dessine(const SurfacesGraphique& s);
    // Draws sample i of slot k on the plot area, joined to the previous one.
    void affichebuff(int i, int k);

    int16_t pasx() const { return pasx_; }
    int16_t pasy() const { return pasy_; }

  private:
    void ordonnees();
    void abscisses();

    const Mesures& m_;
    const std::array<QColor, nbexperiences>& couleurcourbe_;
    SurfacesGraphique s_;
    int16_t pasx_;
    int16_t pasy_;
};

} // namespace orvane
