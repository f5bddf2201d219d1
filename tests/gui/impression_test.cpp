// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/impressionfenetre.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "windows/fenetrereglages.h"

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

namespace orvane {
namespace {

// Each case below expects a box 11550 wide and at most `hauteur` tall, sized to the window's
// proportions and centred in `zone`. For example, the 800x400 window is limited by width: 11550
// wide, 11550/2 = 5775 high, placed at ((11906-11550)/2, (16838-5775)/2) = (178, 5531.5).
TEST(PlaceImpression, CentresTheBoxAndKeepsTheWindowsProportions) {
    struct Cas {
        const char* nom;
        QSizeF zone, fenetre;
        double hauteur;
        QRectF attendu;
    };
    // The last case is limited by height instead: 7620 * 800/528 = 11545.45 wide, centred in
    // 9000x6000, so (9000-11545.45)/2 = -1272.73 and (6000-7620)/2 = -810; offsets are not clamped
    // to the printable area.
    const Cas cas[] = {
        {"a wide window fills the box's width",
         {11906, 16838},
         {800, 400},
         7620,
         {178, 5531.5, 11550, 5775}},
        {"a square one its height, centred across",
         {11906, 16838},
         {400, 400},
         7620,
         {2143, 4609, 7620, 7620}},
        {"the print page's taller box on a landscape page",
         {16838, 11906},
         {762, 522},
         8340,
         {2644, 1996.8976, 11550, 7912.2047}},
        {"a small printable area gives negative offsets",
         {9000, 6000},
         {800, 528},
         7620,
         {-1272.7273, -810, 11545.4545, 7620}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QRectF r = placeimpression(c.zone, c.fenetre, c.hauteur);
        EXPECT_NEAR(r.x(), c.attendu.x(), 1e-3);
        EXPECT_NEAR(r.y(), c.attendu.y(), 1e-3);
        EXPECT_NEAR(r.width(), c.attendu.width(), 1e-3);
        EXPECT_NEAR(r.height(), c.attendu.height(), 1e-3);
    }
}

// Snapshots printed to PDF files through the program's printer, read back as a reader would.
class ImpressionTest : public test::FenetreTest {
  protected:
    // Skipping before FenetreTest::SetUp means no window is built when the PDF tools are missing.
    void SetUp() override {
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        FenetreTest::SetUp();
        // Every print of the test then goes to the `pdf` file instead of a printer.
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(pdf);
    }
    QPrinter& imprimante() { return fenetre->impression().imprimante(); }
    // "Copie d'écran", without waiting its whole second once the delay is seen to be set.
    void copieecran() {
        m().mnucopieecran->trigger();
        // The command only arms this timer; checking its one-second interval and then restarting
        // it at 1 ms keeps the test from waiting the full second.
        QTimer& delai = fenetre->impression().delaitimer();
        ASSERT_TRUE(delai.isActive());
        ASSERT_EQ(delai.interval(), 1000);
        delai.start(1);
        // The file's appearance is the only sign that the delayed print ran, so this waits up to
        // 10000 for it.
        ASSERT_TRUE(test::attends([&] { return QFile::exists(pdf); }, 10000));
    }
    // Where the window's picture must be, in pixels of the page rendered at `ppp`.
    QRect placeattendue(QWidget& w, double hauteur, int ppp) {
        const QRectF zone = imprimante().pageRect(QPrinter::Point);
        // pageRect is in points, so `* 20` gives twentieths of a point, 1440 per inch, the units
        // placeimpression works in.
        const QRectF place = placeimpression(zone.size() * 20, QSizeF(w.size()), hauteur);
        // Converts those units to pixels at `ppp` dpi: at 72 dpi k = 0.05, so a box 11550 wide
        // covers 577.5 pixels.
        const double k = ppp / 1440.0;
        return QRectF((zone.topLeft() * 20 + place.topLeft()) * k, place.size() * k).toRect();
    }
    static bool prochede(const QRect& a, const QRect& b, int marge) {
        return std::abs(a.left() - b.left()) <= marge && std::abs(a.top() - b.top()) <= marge &&
               std::abs(a.right() - b.right()) <= marge &&
               std::abs(a.bottom() - b.bottom()) <= marge;
    }
    void verifiepicture(QWidget& w, double hauteur, const QString& nom) {
        // At 72 dpi one pixel is one point, which matches `placeattendue(w, hauteur, 72)`; the 150
        // dpi copy is only saved for inspection.
        const QImage page = test::pagepdf(pdf, 72);
        ASSERT_FALSE(page.isNull());
        const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(sortie);
        test::pagepdf(pdf, 150).save(sortie + QLatin1Char('/') + nom + QStringLiteral(".png"));
        const QRect encre = test::zoneencree(page);
        const QRect attendue = placeattendue(w, hauteur, 72);
        // A margin of 2 pixels on each edge absorbs rounding and the antialiased border of the
        // inked area.
        EXPECT_TRUE(prochede(encre, attendue, 2))
            << "printed at " << encre.x() << "," << encre.y() << " " << encre.width() << "x"
            << encre.height() << ", expected " << attendue.x() << "," << attendue.y() << " "
            << attendue.width() << "x" << attendue.height();
        // Black and white: every pixel is a grey level.
        int couleurs = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // A pixel counts as coloured when any of its three channels differs from the
                // others.
                couleurs += c.red() != c.green() || c.green() != c.blue();
            }
        EXPECT_EQ(couleurs, 0);
    }
    // Sharp: texts are text, and no picture in the file is coarser than 300 dpi.
    void verifienettete(const QStringList& textes) {
        const QString texte = test::textepdf(pdf);
        for (const QString& t : textes)
            EXPECT_TRUE(texte.contains(t)) << t.toStdString() << " not in\n" << texte.toStdString();
        // Each embedded picture's effective resolution on the page.
        for (const double ppp : test::resolutionsimages(pdf))
            EXPECT_GE(ppp, 300);
    }

    // `dossier` must stay declared before `pdf`, whose initialiser uses it: members are built in
    // declaration order.
    QTemporaryDir dossier;
    QString pdf = dossier.filePath(QStringLiteral("copie.pdf"));
};

TEST_F(ImpressionTest, ScreenCopyPrintsTheMainWindowOnOnePageAfterASecond) {
    demarre();
    copieecran();
    const test::InfosPdf infos = test::infospdf(pdf);
    EXPECT_EQ(infos.pages, 1);
    // Width below height: the page is portrait unless the set-up changed it.
    EXPECT_LT(infos.taillepoints.width(), infos.taillepoints.height());
    verifiepicture(*fenetre, hauteurimpressionfenetre, QStringLiteral("impression-copie-ecran"));
    verifienettete({QStringLiteral("Représentation graphique"), QStringLiteral("Démarrer"),
                    QStringLiteral("Molécules"), QStringLiteral("Température (°C)"),
                    QStringLiteral("substrat"), QStringLiteral(" 40 ")});
    EXPECT_TRUE(dialogues.messages().empty());
}

TEST_F(ImpressionTest, TheOrientationChosenInTheSetUpAppliesToLaterPrints) {
    // The page set-up dialog will answer with landscape when the next command opens it.
    dialogues.orientations = {QPageLayout::Landscape};
    m().mnuconfigurer->trigger();
    copieecran();
    const test::InfosPdf infos = test::infospdf(pdf);
    EXPECT_GT(infos.taillepoints.width(), infos.taillepoints.height());
    verifiepicture(*fenetre, hauteurimpressionfenetre, QStringLiteral("impression-paysage"));

    // A cancelled set-up changes nothing.
    m().mnuconfigurer->trigger();
    EXPECT_EQ(imprimante().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(ImpressionTest, TheSettingsDialogPrintsItselfAndStaysOpen) {
    bool ouvert = false;
    // The handler is registered before the menu command that opens the dialog, and it runs while
    // the dialog is shown, so it can print, check the page and close it.
    test::quand<FenetreReglages>([&](FenetreReglages* d) {
        d->btnimprimer->click();
        // Read right after the print button, to prove printing did not close the dialog.
        ouvert = d->isVisible();
        verifiepicture(*d, hauteurimpressionfenetre, QStringLiteral("impression-reglages"));
        d->btnannuler->click();
    });
    m().mnumodele->trigger();
    EXPECT_TRUE(ouvert);
    verifienettete({QStringLiteral("Créér une enzyme"), QStringLiteral("Réinitialisation"),
                    QStringLiteral("Simuler des incertitudes de mesures")});
}

TEST_F(ImpressionTest, TheClipboardKeepsWhatTheUserCopied) {
    // The screen copy must not leave its own picture in the clipboard in place of this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("notes du TP"));
    copieecran();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("notes du TP"));
}

TEST_F(ImpressionTest, AFailureSaysSo) {
    // The folder "absent" does not exist, so the PDF cannot be written.
    imprimante().setOutputFileName(dossier.filePath(QStringLiteral("absent/copie.pdf")));
    m().mnucopieecran->trigger();
    // copieecran is not used here because it waits for the file, which never appears; the test
    // waits for the error message instead.
    fenetre->impression().delaitimer().start(1);
    ASSERT_TRUE(test::attends([&] { return !dialogues.messages().empty(); }, 10000));
    EXPECT_EQ(dialogues.messages()[0].texte, QStringLiteral("Impossible d'imprimer"));
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Impression..."));
}

} // namespace
} // namespace orvane
