// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats.h"
#include "support/fenetretest.h"

#include <QTabWidget>
#include <QTableView>

namespace orvane {
namespace {

// Fixture whose helpers read the text grids behind the data table's tabs, one grid per experiment
// slot.
class TableauTest : public test::FenetreTest {
  protected:
    const GrilleTexte& grille(int k) { return fenetre->tableau()->grille(k); }
    // Counts data rows whose column 1 holds text. Row 0 is the heading row and is skipped, and
    // rows run up to rangeestableau - 1.
    int rangeesremplies(int k) {
        int n = 0;
        for (int r = 1; r < rangeestableau; ++r)
            n += !grille(k).texte(r, 1).isEmpty();
        return n;
    }
};

// Opening the table with nothing measured still builds all ten tabs, each with its headings and no
// data row.
TEST_F(TableauTest, EmptyStoreShowsTenTabsWithHeadingsOnly) {
    m().mnutableau->trigger();
    QTabWidget* onglets = fenetre->tableau()->sstab1();
    ASSERT_EQ(onglets->count(), 10);
    EXPECT_EQ(onglets->tabText(0), QStringLiteral("Exp. 1"));
    EXPECT_EQ(onglets->tabText(9), QStringLiteral("Exp. 10"));
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(grille(k).texte(0, 0), QStringLiteral("Temps "));
        EXPECT_EQ(grille(k).texte(0, 7), QStringLiteral("vit. (g/l/s)"));
        EXPECT_EQ(rangeesremplies(k), 0);
    }
    // The heading row carries the slot's curve colour.
    EXPECT_EQ(grille(1).data(grille(1).index(0, 3), Qt::BackgroundRole).value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_EQ(fenetre->tableau()->grdexp(0)->columnWidth(3), 102);
}

// After one run, slot 0 fills 361 rows for times 0 to 360, while slot 1 stays empty.
TEST_F(TableauTest, InstantaneousRunFillsEveryRow) {
    demarre();
    m().mnutableau->trigger();
    EXPECT_EQ(rangeesremplies(0), 361);
    EXPECT_EQ(grille(0).texte(1, 0), QStringLiteral("0"));
    EXPECT_EQ(grille(0).texte(1, 6), QStringLiteral("50,00"));
    // The first row has no rate, since there is no earlier value to subtract.
    EXPECT_TRUE(grille(0).texte(1, 7).isEmpty());
    // The rate on row 2 is the difference of the first two stored values, taken in double and
    // written with two decimals.
    EXPECT_EQ(grille(0).texte(2, 7),
              textefixe(double(mesures().tabvaleur[1][0]) - mesures().tabvaleur[0][0], 2));
    EXPECT_EQ(grille(0).texte(361, 0), QStringLiteral("360"));
    EXPECT_EQ(grille(0).texte(1, 4), QStringLiteral("Amidon : 50"));
    EXPECT_EQ(rangeesremplies(1), 0);
    sauve(QStringLiteral("table-view"));
}

// The whole heading row shows the slot's colour, the first cell too: no selection colour.
TEST_F(TableauTest, HeadingRowIsWhollyInTheSlotsColour) {
    demarre();
    m().mnutableau->trigger();
    QTableView* vue = fenetre->tableau()->grdexp(0);
    const QImage image = vue->viewport()->grab().toImage();
    // y is the middle of the heading row, in viewport coordinates.
    const int y = vue->rowViewportPosition(0) + vue->rowHeight(0) / 2;
    for (int colonne = 0; colonne < 8; ++colonne) {
        SCOPED_TRACE(colonne);
        // Sampled near the cell's right edge, clear of its text.
        const int x = vue->columnViewportPosition(colonne) + vue->columnWidth(colonne) - 3;
        // The grabbed image is in device pixels, so the logical point is scaled by the image's
        // pixel ratio before sampling. Slot 0's colour is red.
        EXPECT_EQ(image.pixelColor(QPoint(x, y) * image.devicePixelRatio()), QColor(255, 0, 0));
    }
}

// A sweep of substrate quantity steps by 5 from 0 to 600, which gives 600 / 5 + 1 = 121 rows.
TEST_F(TableauTest, SubstrateSweepShowsEveryFifthQuantity) {
    m().mnuvisubstrat->trigger();
    demarre();
    m().mnutableau->trigger();
    EXPECT_EQ(rangeesremplies(0), 121);
    EXPECT_EQ(grille(0).texte(121, 4).right(3), QStringLiteral("600"));
    EXPECT_EQ(grille(0).texte(2, 4).right(5), QStringLiteral(" : 05"));
    // In this mode the time heading is blank and the rate heading moves from column 7 to column 6.
    EXPECT_TRUE(grille(0).texte(0, 0).isEmpty());
    EXPECT_EQ(grille(0).texte(0, 6), QStringLiteral("vit. (g/l/s)"));
}

TEST_F(TableauTest, SlotsWithSampleZeroOnlyOrTooManySamplesStayInsideTheGrid) {
    demarre();
    mesures().numexp = 2;
    mesures().dernierpoint[1] = 0;
    mesures().dernierpoint[2] = 32000; // only a damaged file could bring this
    // Slot 1 ends at sample zero and shows no data row. Slot 2's count of 32000 is cut at the
    // grid's 361 rows.
    m().mnutableau->trigger();
    EXPECT_EQ(rangeesremplies(1), 0);
    EXPECT_EQ(rangeesremplies(2), 361);
}

} // namespace
} // namespace orvane
