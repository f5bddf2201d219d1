// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/couleurs.h"
#include "graph/traitementgraphique.h"
#include "support/surfaceenregistreuse.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

using test::SurfaceEnregistreuse;

// The graph engine draws on recording surfaces, so tests check lines, texts and scales as data
// instead of pixels.
class TraitementGraphiqueTest : public ::testing::Test {
  protected:
    void SetUp() override { prepare(QLocale(QLocale::French)); }

    // Rebuilds the three surfaces with a locale, which the axis labels follow, and hands them to
    // g; the callback keeps the last read-outs.
    void prepare(const QLocale& locale) {
        zone = std::make_unique<SurfaceEnregistreuse>(locale);
        axex = std::make_unique<SurfaceEnregistreuse>(locale);
        axey = std::make_unique<SurfaceEnregistreuse>(locale);
        g.definirsurfaces({zone.get(), axex.get(), axey.get()});
        toutescouleursdefaut(etat);
        m->courbeaffichee.fill(true);
        g.lecturesencours = [this](const QString& x, const QString& y) {
            lecturex = x;
            lecturey = y;
        };
    }

    void bornes(int mode, int xmin, int xmax, int ymin, int ymax) {
        m->moderepresentation = ModeRepresentation(mode);
        m->xmin = int16_t(xmin);
        m->xmax = int16_t(xmax);
        m->ymin = int16_t(ymin);
        m->ymax = int16_t(ymax);
    }

    // An experiment in slot k whose sample i holds `debut - i / 10`.
    void experience(int k, int dernier, float debut = 50) {
        // numexp only ever rises. Sample i holds debut - i / 10, so debut 50 gives 14 at sample
        // 360. Every sample from 0 to 600 is filled whatever dernier is, so only dernierpoint can
        // stop a curve.
        m->numexp = int16_t(std::max<int>(m->numexp, k));
        m->dernierpoint[k] = int16_t(dernier);
        for (int i = 0; i <= 600; ++i)
            m->tabvaleur[i][k] = debut - i / 10.0f;
    }

    std::vector<double> lignesverticales(StyleTrait style) const {
        std::vector<double> xs;
        for (const auto& l : zone->lignes)
            if (l.style == style && l.de.x() == l.a.x())
                xs.push_back(l.de.x());
        return xs;
    }

    std::vector<SurfaceEnregistreuse::Ligne> segments(QColor c) const {
        std::vector<SurfaceEnregistreuse::Ligne> r;
        // Filtering on a curve colour and the solid style picks out curve segments only.
        for (const auto& l : zone->lignes)
            if (l.couleur == c && l.style == StyleTrait::plein)
                r.push_back(l);
        return r;
    }

    // m and etat are declared before g, which is built on *m and etat.couleurcourbe, so both exist
    // when g is constructed.
    std::unique_ptr<Mesures> m = std::make_unique<Mesures>();
    EtatGraphique etat;
    TraitementGraphique g{*m, etat.couleurcourbe};
    std::unique_ptr<SurfaceEnregistreuse> zone, axex, axey;
    QString lecturex, lecturey;
};

TEST_F(TraitementGraphiqueTest, ModeZeroDefaultGridTicksAndLabels) {
    bornes(0, 0, 360, 0, 50);
    g.redessine();
    // Spans of 360 and 50 give steps of 60 and 10, as in the step tables.
    EXPECT_EQ(g.pasx(), 60);
    EXPECT_EQ(g.pasy(), 10);
    // Vertical grid lines start at the first step, not at xmin, while the horizontal ones include
    // both 0 and 50.
    EXPECT_EQ(lignesverticales(StyleTrait::pointille),
              (std::vector<double>{60, 120, 180, 240, 300, 360}));
    std::vector<double> ys;
    for (const auto& l : zone->lignes) {
        EXPECT_EQ(l.couleur, QColor(128, 128, 128));
        EXPECT_EQ(l.largeur, 1);
        if (l.de.y() == l.a.y())
            ys.push_back(l.de.y());
    }
    EXPECT_EQ(ys, (std::vector<double>{0, 10, 20, 30, 40, 50}));
    // Mode 0 labels read minutes ' seconds; the y labels stop at 40, with none at ymax.
    EXPECT_EQ(axex->textesimprimes(), (QStringList{" 0 ' 0 ", " 1 ' 0 ", " 2 ' 0 ", " 3 ' 0 ",
                                                   " 4 ' 0 ", " 5 ' 0 ", " 6 ' 0 "}));
    EXPECT_EQ(axey->textesimprimes(), (QStringList{" 0 ", " 10 ", " 20 ", " 30 ", " 40 "}));
    // Ticks over the upper 40 % of the x strip and the right fifth of the y strip.
    ASSERT_EQ(axex->lignes.size(), 7u);
    // The x strip's height spans 0–100 and its ticks run from 60 to 100; the y strip's width spans
    // 0–50 and its ticks run from 40 to 50.
    EXPECT_EQ(axex->lignes[1].de, QPointF(60, 60));
    EXPECT_EQ(axex->lignes[1].a, QPointF(60, 100));
    EXPECT_EQ(axey->lignes[2].de, QPointF(40, 20));
    EXPECT_EQ(axey->lignes[2].a, QPointF(50, 20));
    // Curves then draw solid with width 2.
    EXPECT_EQ(zone->largeur(), 2);
    EXPECT_EQ(zone->style(), StyleTrait::plein);
}

TEST_F(TraitementGraphiqueTest, ScalesFollowTheBounds) {
    bornes(1, 5, 90, 0, 4);
    g.echelles();
    // Scales read {left, top, right, bottom}. The zone takes all four bounds, the x strip keeps x
    // with a fixed 0–100 height, and the y strip keeps y with a fixed 0–50 width.
    EXPECT_EQ(zone->echelle_, (std::array<double, 4>{5, 4, 90, 0}));
    EXPECT_EQ(axex->echelle_, (std::array<double, 4>{5, 100, 90, 0}));
    EXPECT_EQ(axey->echelle_, (std::array<double, 4>{0, 4, 50, 0}));
}

TEST_F(TraitementGraphiqueTest, LabelsOfEachModeInFrenchAndEnglish) {
    struct Cas {
        int mode, xmin, xmax;
        QStringList francais, anglais;
    };
    // Mode 2 labels show x / 10 with the locale's separator, so 0–6 gives 0,2 in French and 0.2 in
    // English. Mode 1 labels start at xmin 5, not at a multiple of the step. Mode 0 over a 90 s
    // span steps by 30 s.
    const Cas cas[] = {
        {2, 0, 140, {" 0 ", " 5 ", " 10 "}, {" 0 ", " 5 ", " 10 "}},
        {2, 0, 6, {" 0 ", " 0,2 ", " 0,4 ", " 0,6 "}, {" 0 ", " 0.2 ", " 0.4 ", " 0.6 "}},
        {1, 5, 90, {" 5 ", " 15 ", " 25 ", " 35 ", " 45 ", " 55 ", " 65 ", " 75 ", " 85 "}, {}},
        {3, 0, 10, {" 0 ", " 2 ", " 4 ", " 6 ", " 8 ", " 10 "}, {}},
        {4, 0, 600, {" 0 ", " 100 ", " 200 ", " 300 ", " 400 ", " 500 ", " 600 "}, {}},
        {0, 30, 120, {" 0 ' 30 ", " 1 ' 0 ", " 1 ' 30 ", " 2 ' 0 "}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.xmin << "-" << c.xmax);
        // Each case gets fresh surfaces, so recordings never carry over.
        prepare(QLocale(QLocale::French));
        bornes(c.mode, c.xmin, c.xmax, 0, 4);
        g.redessine();
        EXPECT_EQ(axex->textesimprimes(), c.francais);
        if (c.anglais.isEmpty())
            continue;
        prepare(QLocale(QLocale::English));
        bornes(c.mode, c.xmin, c.xmax, 0, 4);
        g.redessine();
        EXPECT_EQ(axex->textesimprimes(), c.anglais);
    }
}

TEST_F(TraitementGraphiqueTest, ReversedBoundsDrawNoGridAndKeepTheStep) {
    bornes(0, 0, 360, 0, 50);
    g.redessine();
    // Spans of -100 and -10 draw nothing and keep the steps found by the first redraw.
    bornes(0, 300, 200, 40, 30);
    g.redessine();
    EXPECT_TRUE(zone->lignes.empty());
    EXPECT_TRUE(axex->textes.empty());
    EXPECT_TRUE(axey->textes.empty());
    EXPECT_EQ(g.pasx(), 60);
    EXPECT_EQ(g.pasy(), 10);
}

TEST_F(TraitementGraphiqueTest, ShownCurvesOnlyWithinTheirSamples) {
    bornes(0, 0, 360, 0, 50);
    // Slot 0 runs to sample 360, slot 1 is hidden, and slot 2 holds only sample 0.
    experience(0, 360);
    experience(1, 100, 40);
    experience(2, 0, 30);
    m->courbeaffichee[1] = false;
    g.redessine();
    const auto rouges = segments(couleurscourbes[0]);
    // There is one segment per sample from 0 to 360, each ending at its sample; the last ends at
    // (360, 50 - 36), computed in float like the stored values.
    ASSERT_EQ(rouges.size(), 361u);
    EXPECT_EQ(rouges.front().a, QPointF(0, 50));
    EXPECT_EQ(rouges.back().a, QPointF(360, 50 - 36.0f));
    EXPECT_TRUE(segments(couleurscourbes[1]).empty());
    // A slot holding only sample 0 is the single point (0, value).
    const auto verts = segments(couleurscourbes[2]);
    ASSERT_EQ(verts.size(), 1u);
    EXPECT_EQ(verts[0].de, QPointF(0, 30));
    EXPECT_EQ(verts[0].a, QPointF(0, 30));
    // The read-outs hold the last sample drawn: the highest shown slot's.
    EXPECT_EQ(lecturex, QStringLiteral(" 0' 0\""));
    EXPECT_EQ(lecturey, QStringLiteral("30"));
}

TEST_F(TraitementGraphiqueTest, RedrawInModeTwoJoinsEveryFifthSample) {
    bornes(2, 0, 140, 0, 4);
    experience(0, 140, 3);
    g.redessine();
    const auto segs = segments(couleurscourbes[0]);
    // Samples 0, 5, …, 140 give 29 segments. The first segment ends at sample 0, so segs[1] joins
    // 0 to 5. Mode 2 leaves the read-outs untouched.
    ASSERT_EQ(segs.size(), 29u);
    EXPECT_EQ(segs[1].de.x(), 0);
    EXPECT_EQ(segs[1].a.x(), 5);
    EXPECT_TRUE(lecturex.isEmpty());
    EXPECT_TRUE(lecturey.isEmpty());
}

TEST_F(TraitementGraphiqueTest, InProgressReadOutsOfModeZero) {
    QLocale::setDefault(QLocale(QLocale::French));
    bornes(0, 0, 360, 0, 50);
    m->numexp = 0;
    m->tabvaleur[90][0] = 49.25f;
    // The read-outs follow the default locale at the time of the call, not the surfaces' locale;
    // 49.25 shows as 49,3 and sample 90 as 1' 30.
    g.tracepoint(90, 0);
    EXPECT_EQ(lecturex, QStringLiteral(" 1' 30\""));
    EXPECT_EQ(lecturey, QStringLiteral("49,3"));
    QLocale::setDefault(QLocale(QLocale::English));
    g.tracepoint(90, 0);
    EXPECT_EQ(lecturey, QStringLiteral("49.3"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(TraitementGraphiqueTest, CorruptCountsStayInsideTheStore) {
    bornes(0, 0, 360, 0, 50);
    experience(0, 360);
    // Even with these out-of-range counts, exactly 601 red segments are drawn, for samples 0 to
    // 600, so drawing stops at the last stored sample.
    m->dernierpoint[0] = 32000;
    m->numexp = 20;
    g.redessine();
    EXPECT_EQ(segments(couleurscourbes[0]).size(), 601u);
}

} // namespace
} // namespace orvane
