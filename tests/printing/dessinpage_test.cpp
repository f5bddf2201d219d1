// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/couleurs.h"
#include "printing/dessinpage.h"
#include "support/surfaceenregistreuse.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

using test::SurfaceEnregistreuse;

// The fixture records each draw on three surfaces: the plot area (zone) and the two axis strips.
class DessinPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fills etat with default colours, since the page draws each curve in etat.couleurcourbe.
        toutescouleursdefaut(etat);
        // Every curve is shown unless a test hides one.
        m->courbeaffichee.fill(true);
    }
    // The mode is given as an int and cast to ModeRepresentation. The bounds are stored as
    // int16_t.
    void bornes(int mode, int xmin, int xmax, int ymin, int ymax) {
        m->moderepresentation = ModeRepresentation(mode);
        m->xmin = int16_t(xmin);
        m->xmax = int16_t(xmax);
        m->ymin = int16_t(ymin);
        m->ymax = int16_t(ymax);
    }
    void experience(int k, int dernier) {
        m->numexp = int16_t(std::max<int>(m->numexp, k));
        m->dernierpoint[size_t(k)] = int16_t(dernier);
        // Rows 0 to 600 are filled whatever the last point is. Values fall from 3 at row 0 to 1 at
        // row 600.
        for (size_t i = 0; i <= 600; ++i)
            m->tabvaleur[i][size_t(k)] = 3 - float(i) / 300;
    }
    void dessine() {
        // One page over the shared store and colours, drawn onto the recording surfaces in the
        // order plot area, x axis, y axis.
        DessinPage page(*m, etat.couleurcourbe, 0, 0);
        page.dessine({&zone, &axex, &axey});
    }
    // Picks out the plot-area lines of one colour, which is how one curve's segments are isolated.
    std::vector<SurfaceEnregistreuse::Ligne> segments(QColor c) const {
        std::vector<SurfaceEnregistreuse::Ligne> r;
        for (const auto& l : zone.lignes)
            if (l.couleur == c)
                r.push_back(l);
        return r;
    }

    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
    EtatGraphique etat;
    SurfaceEnregistreuse zone, axex, axey;
};

TEST_F(DessinPageTest, AbscissaLabelsByMode) {
    struct Cas {
        int mode, xmin, xmax;
        QStringList etiquettes;
    };
    const Cas cas[] = {
        {0, 0, 360, {" 0 ' 0 ", " 1 ' 0 ", " 2 ' 0 ", " 3 ' 0 ", " 4 ' 0 ", " 5 ' 0 ", " 6 ' 0 "}},
        {2, 0, 140, {" 0 ", " 5 ", " 10 "}},
        {1, 5, 90, {" 5 ", " 15 ", " 25 ", " 35 ", " 45 ", " 55 ", " 65 ", " 75 ", " 85 "}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        bornes(c.mode, c.xmin, c.xmax, 0, 4);
        dessine();
        EXPECT_EQ(axex.textesimprimes(), c.etiquettes);
    }
}

TEST_F(DessinPageTest, OrdinateTicksLabelsAndGrid) {
    bornes(0, 0, 360, 0, 50);
    dessine();
    EXPECT_EQ(axey.textesimprimes(), (QStringList{" 0 ", " 10 ", " 20 ", " 30 ", " 40 "}));
    // Ticks over the strip's right 15 units of 50, from 35.
    ASSERT_FALSE(axey.lignes.empty());
    // The first recorded y-axis line is a tick at height 0. It runs from x = 35 to the strip's
    // edge at 50.
    EXPECT_EQ(axey.lignes[0].de, QPointF(35, 0));
    EXPECT_EQ(axey.lignes[0].a, QPointF(50, 0));
    // Grey dotted grid: six horizontal lines from 0 to 50 and six vertical ones.
    int horizontales = 0, verticales = 0;
    for (const auto& l : zone.lignes) {
        if (l.couleur != QColor(128, 128, 128) || l.style != StyleTrait::pointille)
            continue;
        EXPECT_EQ(l.largeur, 1);
        // A line with equal y at both ends counts as horizontal, and one with equal x as vertical.
        horizontales += l.de.y() == l.a.y();
        verticales += l.de.x() == l.a.x();
    }
    EXPECT_EQ(horizontales, 6);
    EXPECT_EQ(verticales, 6);
}

// Every sample is joined in every mode, one pixel wide over time and two over a sweep; a hidden
// curve is not drawn.
TEST_F(DessinPageTest, CurvesJoinEverySampleInTheirModesWidth) {
    struct Cas {
        int mode, dernier, largeur;
    };
    for (const Cas& c : {Cas{0, 360, 1}, Cas{2, 140, 2}, Cas{4, 600, 2}}) {
        SCOPED_TRACE(c.mode);
        bornes(c.mode, 0, c.dernier, 0, 4);
        // Resetting to -1 lets the max() in experience() leave numexp at 1 in each case, whatever
        // the previous case left.
        m->numexp = -1;
        experience(0, c.dernier);
        experience(1, c.dernier);
        m->courbeaffichee[1] = false;
        dessine();
        const auto rouges = segments(couleurscourbes[0]);
        // For mode 0 this is 361 segments, and for mode 4 it is 601.
        ASSERT_EQ(rouges.size(), size_t(c.dernier + 1)); // from the point at 0, then each sample
        for (const auto& l : rouges)
            EXPECT_EQ(l.largeur, c.largeur);
        // The segments are recorded in data coordinates, so the last one ends at (dernier, value
        // of that sample).
        EXPECT_EQ(rouges.back().a, QPointF(c.dernier, m->tabvaleur[size_t(c.dernier)][0]));
        // Curve 1 was hidden with courbeaffichee, so none of its colour may appear.
        EXPECT_TRUE(segments(couleurscourbes[1]).empty());
    }
}

} // namespace
} // namespace orvane
