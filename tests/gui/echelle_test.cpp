// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/bufferimpression.h"
#include "windows/dlgcourbes.h"
#include "windows/dlgrapport.h"
#include "windows/fenetreaide.h"
#include "windows/fenetreanalyse.h"
#include "windows/fenetrereglages.h"
#include "windows/frmabout.h"
#include "windows/schemas.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>

namespace orvane {
namespace {

// The main window's content scales with the window: larger on a projector, every line and
// text drawn again at the new size.
class EchelleTest : public test::FenetreTest {
  protected:
    // x positions, in the plot's own pixels, of its grey vertical grid lines.
    // A column of many grey pixels is a dotted grid line.
    static std::vector<int> grillex(const QImage& image) {
        std::vector<int> xs;
        for (int x = 1; x < image.width(); ++x) {
            int gris = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                gris +=
                    c.red() < 200 && c.red() > 60 && c.red() == c.green() && c.green() == c.blue();
            }
            if (gris > image.height() / 4 && (xs.empty() || x - xs.back() > 3))
                xs.push_back(x);
        }
        return xs;
    }
};

TEST_F(EchelleTest, TheGridFallsWhereTheUnscaledOneSaysTimesTheScale) {
    const std::vector<int> un = grillex(fenetre->cadregraphique()->zone()->rendu());
    ASSERT_GE(un.size(), 5u); // every minute, the last at the very edge
    agrandit(1.5);
    EXPECT_NEAR(fenetre->echelle().echelle(), 1.5, 0.01);
    const QImage image = fenetre->cadregraphique()->zone()->rendu();
    EXPECT_NEAR(image.width(), 1.5 * fenetre->cadregraphique()->zone()->taillelogique().width(), 1);
    const std::vector<int> grand = grillex(image);
    ASSERT_GE(grand.size(), un.size()); // the last may show at the edge once larger
    for (size_t i = 0; i < un.size(); ++i)
        EXPECT_NEAR(grand[i], un[i] * 1.5, 1.5) << "grid line " << i;
    sauve(QStringLiteral("echelle-1.5"));
}

TEST_F(EchelleTest, EveryTextFitsAtEachScale) {
    demarre();
    for (double s : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(s);
        fenetre->resize(800, 600);
        QCoreApplication::processEvents();
        agrandit(s / fenetre->echelle().echelle());
        for (QAction* vue : {m().mnugraphique, m().mnuvaleurs, m().mnutableau}) {
            vue->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(test::textescoupes(*fenetre), QStringList()) << vue->text().toStdString();
        }
        m().mnugraphique->trigger();
    }
}

// Under the pointer the plot reads the same coordinates at any scale.
TEST_F(EchelleTest, ThePointerReadsPlotCoordinatesAtAnyScale) {
    agrandit(2);
    ZoneDessin* zone = fenetre->cadregraphique()->zone();
    QTest::mouseMove(zone, QPoint(zone->width() / 2, zone->height() / 2));
    EXPECT_EQ(f().lblptrx->text(), QStringLiteral(" 3' 0\""));
    EXPECT_EQ(f().lblptry->text(), QStringLiteral("25"));
}

TEST_F(EchelleTest, TheLegendsOpenOverTheScaledLowerPart) {
    const QPoint un = fenetre->placelegendes();
    EXPECT_EQ(un, fenetre->frameGeometry().topLeft() + QPoint(8, 468));
    agrandit(2);
    const QPoint deux = fenetre->placelegendes();
    // Over the parameters frame, by its left edge, as at scale 1.
    const QRect parametres(f().frparametres->mapToGlobal(QPoint(0, 0)), f().frparametres->size());
    EXPECT_GT(deux.y(), parametres.top());
    EXPECT_LT(deux.y(), parametres.center().y());
    EXPECT_NEAR(deux.x(), parametres.left(), 8);
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// Run with QT_SCALE_FACTOR=2 (the suite registers it so): on a screen of twice the density
// the graph is drawn with twice the pixels, and twice again at twice the window's size.
class DensiteDouble : public EchelleTest {};

TEST_F(DensiteDouble, TheGraphIsDrawnAtTheScreensDensityTimesTheScale) {
    if (fenetre->devicePixelRatioF() != 2)
        GTEST_SKIP() << "needs a screen of pixel ratio 2 (QT_SCALE_FACTOR=2)";
    ZoneDessin* zone = fenetre->cadregraphique()->zone();
    QImage image = zone->rendu();
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.width(), 2 * zone->taillelogique().width());
    const std::vector<int> un = grillex(image);
    ASSERT_GE(un.size(), 5u);
    agrandit(2);
    image = zone->rendu();
    EXPECT_EQ(image.devicePixelRatio(), 4);
    EXPECT_EQ(image.width(), 4 * zone->taillelogique().width());
    const std::vector<int> deux = grillex(image);
    ASSERT_GE(deux.size(), un.size());
    for (size_t i = 0; i < un.size(); ++i)
        EXPECT_NEAR(deux[i], 2 * un[i], 2) << "grid line " << i;
    EXPECT_EQ(test::textescoupes(*fenetre), QStringList());
    sauve(QStringLiteral("densite-double-echelle-2"));
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// A window as it opened: its size, its frame on the screen and the size of its buttons' text.
struct Ouverture {
    QSize taille;
    QRect cadre;
    double points = 0;
    int case_ = 0; // a check box's or an option's box, in pixels
    QStringList coupes;
};

Ouverture releve(QWidget& w) {
    QCoreApplication::processEvents();
    const QPushButton* bouton = w.findChild<QPushButton*>();
    const QAbstractButton* option = w.findChild<QCheckBox*>();
    if (!option)
        option = w.findChild<QRadioButton*>();
    return {w.size(), w.frameGeometry(), bouton ? bouton->font().pointSizeF() : 0,
            option ? option->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option) : 0,
            test::textescoupes(w)};
}

// Run on a 1920x1080 screen (the suite registers it so): the windows scaled 1.6 times, as on a
// maximised 1280x1024 window, mostly fit it.
class EchelleFenetresTest : public EchelleTest {
  protected:
    void SetUp() override {
        EchelleTest::SetUp();
        ecran = QGuiApplication::primaryScreen()->availableGeometry();
        if (ecran.width() < 1920 || ecran.height() < 1080)
            GTEST_SKIP() << "needs a screen of 1920x1080 at least (the suite registers one)";
    }
    // Opens the window of kind T by `commande` and notes how it opened.
    template <typename T> Ouverture ouvre(QAction* commande) {
        Ouverture o;
        EXPECT_TRUE(test::ouvrepar<T>(commande, [&](T* d) { o = releve(*d); }));
        return o;
    }
    // A window opened at the main window's scale `s`: as much larger as the main window's
    // content, text included, unless the screen holds less; never beyond the screen.
    void verifie(const Ouverture& un, const Ouverture& grand, double s) {
        const double r = double(grand.taille.width()) / un.taille.width();
        EXPECT_NEAR(double(grand.taille.height()) / un.taille.height(), r, 0.02);
        if (un.points > 0) {
            EXPECT_NEAR(grand.points / un.points, r, 0.03);
        }
        if (un.case_ > 0) {
            EXPECT_NEAR(double(grand.case_) / un.case_, r, 1.0 / un.case_);
        }
        EXPECT_LE(r, s + 0.01);
        const bool remplit =
            ecran.width() - grand.cadre.width() < 50 || ecran.height() - grand.cadre.height() < 50;
        EXPECT_TRUE(r > s - 0.01 || remplit) << "scaled " << r << " of " << s;
        EXPECT_TRUE(ecran.contains(grand.cadre))
            << grand.cadre.x() << "," << grand.cadre.y() << " " << grand.cadre.width() << "x"
            << grand.cadre.height();
        EXPECT_EQ(grand.coupes, QStringList());
    }
    template <typename T> void compare(QAction* commande, const char* nom) {
        SCOPED_TRACE(nom);
        fenetre->resize(800, 600);
        agrandit(1 / fenetre->echelle().echelle());
        const Ouverture un = ouvre<T>(commande);
        maximise();
        const double s = fenetre->echelle().echelle();
        ASSERT_NEAR(s, 1.6, 0.02);
        verifie(un, ouvre<T>(commande), s);
    }

    // The window 1.6 times larger, in the screen's corner, as a maximised window is.
    void maximise() {
        agrandit(1.6);
        fenetre->move(ecran.topLeft());
        QCoreApplication::processEvents();
    }

    QRect ecran;
};

// On a projector every window the main window opens is as much larger as its content.
TEST_F(EchelleFenetresTest, TheWindowsItOpensFollowItsScale) {
    demarre();
    compare<Dlgcourbes>(m().mnulegendes, "legends");
    compare<Bufferimpression>(m().mnuimprimergraphique, "print page");
    compare<FenetreReglages>(m().mnumodele, "settings");
    compare<Schemas>(m().mnuschemas, "diagrams");
    compare<FrmAbout>(m().mnuapropos, "about");
    compare<DlgRapport>(m().mnucompterendu, "report");
    choisitmode(m().mnuvisubstrat);
    demarre();
    compare<FenetreAnalyse>(m().mnuanalyse, "analysis");
}

// The guide stays open beside the window: it takes the window's scale each time it is shown.
TEST_F(EchelleFenetresTest, TheGuideFollowsTheScaleWhenShown) {
    m().mnuaide->trigger();
    FenetreAide* aide = fenetre->fenetreaide();
    ASSERT_NE(aide, nullptr);
    const Ouverture un = releve(*aide);
    aide->close();
    maximise();
    m().mnuaide->trigger();
    const Ouverture grand = releve(*aide);
    verifie(un, grand, fenetre->echelle().echelle());
    EXPECT_GT(grand.taille.width(), un.taille.width() * 1.3);
    EXPECT_NEAR(aide->texte->font().pointSizeF() / QApplication::font().pointSizeF(),
                double(grand.taille.width()) / un.taille.width(), 0.03);
    aide->close();
}

// The print page's strips are drawn to their very edge at a scale where their picture, a whole
// number of its own units, falls short of it: no line of what lay there before shows.
TEST_F(EchelleFenetresTest, TheScaledPrintPagesStripsReachTheirEdges) {
    demarre();
    maximise();
    EXPECT_TRUE(test::ouvrepar<Bufferimpression>(m().mnuimprimergraphique, [](Bufferimpression* p) {
        QCoreApplication::processEvents();
        ZoneDessin* strip = p->pctaxetemps;
        const QImage image = strip->grab().toImage();
        const QColor fond = strip->surface().couleurfond();
        int autres = 0;
        for (int x = 0; x < image.width(); ++x)
            autres += image.pixelColor(x, image.height() - 1) != fond;
        EXPECT_EQ(autres, 0) << "of " << image.width() << " pixels on the strip's last row";
    }));
}

// The menu bar and its menus grow with the window too, and the content still fills it.
TEST_F(EchelleFenetresTest, TheMenuBarFollowsTheScale) {
    const double points = fenetre->menuBar()->font().pointSizeF();
    const int hauteur = fenetre->menuBar()->sizeHint().height();
    agrandit(1.6);
    const double s = fenetre->echelle().echelle();
    EXPECT_NEAR(fenetre->menuBar()->font().pointSizeF(), points * s, 0.1);
    EXPECT_NEAR(m().mnufichier->font().pointSizeF(), points * s, 0.1);
    EXPECT_NEAR(m().mnutemps->font().pointSizeF(), points * s, 0.1);
    EXPECT_GT(fenetre->menuBar()->height(), hauteur * 1.3);
    // The content, below the taller bar, still shows whole.
    EXPECT_EQ(test::textescoupes(*fenetre), QStringList());
    const QRect contenu(f().frparametres->mapTo(fenetre.get(), QPoint(0, 0)),
                        f().frparametres->size());
    EXPECT_TRUE(fenetre->rect().contains(contenu));
    sauve(QStringLiteral("echelle-1.6-menus"));
}

} // namespace
} // namespace orvane
