// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/textelegende.h"
#include "model/formats.h"
#include "support/fenetreimpression.h"
#include "support/tableauimprime.h"
#include "support/verificationtextes.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <array>

namespace orvane {
namespace {

// The graph print page and the data table printout, printed to PDF files through the
// program's printer and read back as a reader would.
class PageImpressionTest : public test::FenetreImpression {
  protected:
    // Saves a screenshot of the page as a PNG named after the case, in the folder given by
    // ORVANE_TEST_OUTPUT or else the system temp folder. mkpath first creates that folder if it is
    // missing.
    void sauvepage(Bufferimpression* page, const QString& nom) {
        const QString dossier = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(dossier);
        page->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
    }
    // A new run of the program: nothing printed yet.
    void relance() {
        // The window is released first, then the program is replaced, and SetUp builds a new
        // window for it. The next print therefore starts from the state of a fresh run, which the
        // permutation test below depends on.
        fenetre.reset();
        p = std::make_unique<Programme>();
        SetUp();
    }
};

// With no run yet, the page has the time-mode axes. Its ten legend slots are empty, all ticked,
// and numbered from 1.
TEST_F(PageImpressionTest, AnEmptyStoreShowsAxesAndTenEmptyLegends) {
    ouvre([&](Bufferimpression* page) {
        EXPECT_EQ(page->lblabscisse->text(), QStringLiteral("temps"));
        EXPECT_EQ(page->lblordonnee->text(), QStringLiteral("substrat (g/l)"));
        // The slot number shown is k + 1, so slot 0 reads "1" and slot 9 reads "10".
        for (size_t k = 0; k < 10; ++k) {
            EXPECT_TRUE(page->lblexp[k]->text().isEmpty());
            EXPECT_TRUE(page->chkaffiche[k]->isChecked());
            EXPECT_EQ(page->numeros[k]->text(), QString::number(k + 1));
        }
        EXPECT_EQ(test::textescoupes(*page), QStringList());
        EXPECT_EQ(test::controlessansnom(*page), QStringList());
        sauvepage(page, QStringLiteral("page-vide"));
    });
}

// Each representation mode is chosen through its menu action, then the page is opened to read its
// two axis titles.
TEST_F(PageImpressionTest, AxisTitlesOfEveryMode) {
    struct Cas {
        QAction* mode;
        const char* abscisse;
        const char* ordonnee;
    };
    // The four velocity modes share the ordinate "vitesse initiale (g/l/s)". Only the time mode
    // plots substrate against time.
    const Cas cas[] = {
        {m().mnuvitemperature, "température (°C)", "vitesse initiale (g/l/s)"},
        {m().mnuviph, "pH", "vitesse initiale (g/l/s)"},
        {m().mnuvienzyme, "enzyme", "vitesse initiale (g/l/s)"},
        {m().mnuvisubstrat, "substrat (g/l)", "vitesse initiale (g/l/s)"},
        {m().mnusubstrattemps, "temps", "substrat (g/l)"},
    };
    for (const Cas& k : cas) {
        // SCOPED_TRACE names the mode by its abscissa, so a failure shows which row of the table
        // it came from.
        SCOPED_TRACE(k.abscisse);
        k.mode->trigger();
        ouvre([&](Bufferimpression* page) {
            EXPECT_EQ(page->lblabscisse->text(), QString::fromUtf8(k.abscisse));
            EXPECT_EQ(page->lblordonnee->text(), QString::fromUtf8(k.ordonnee));
        });
    }
}

// Two runs are made, the second at substrate 80. Curve 2 is then hidden by clearing its flag
// directly, so the page opens with one shown curve and one hidden curve.
TEST_F(PageImpressionTest, LegendsInitialVelocitiesAndHiddenCurves) {
    demarre();
    c().hscsubstrat->setValue(80);
    demarre();
    mesures().courbeaffichee[1] = false;
    ouvre([&](Bufferimpression* page) {
        EXPECT_EQ(page->lblexp[0]->text(), textelegende(mesures(), 0));
        // The legend text does not depend on the curve's flag. Only the tick box follows it.
        EXPECT_EQ(page->lblexp[1]->text(), textelegende(mesures(), 1)); // hidden, still written
        EXPECT_TRUE(page->chkaffiche[0]->isChecked());
        EXPECT_EQ(page->chkaffiche[0]->toolTip(), QStringLiteral("la courbe est affichée"));
        EXPECT_FALSE(page->chkaffiche[1]->isChecked());
        EXPECT_TRUE(page->vitesseinit->isVisible());
        // Experiment 1's initial velocity is the change from sample 0 to sample 1 in its column,
        // at two decimals. For example, 50 followed by 49.87 reads "-0,13".
        EXPECT_EQ(page->vi[0]->text(),
                  textefixe(double(mesures().tabvaleur[1][0]) - mesures().tabvaleur[0][0], 2));
        EXPECT_TRUE(page->vi[1]->isVisible());
        // Only two experiments exist, so slot 3 has no velocity to show.
        EXPECT_TRUE(page->vi[2]->text().isEmpty());
        // Clicking a box changes only what is printed.
        page->chkaffiche[0]->click();
        // Unticking the box on the page leaves the stored flag true.
        EXPECT_TRUE(mesures().courbeaffichee[0]);
        EXPECT_EQ(test::textescoupes(*page), QStringList());
        sauvepage(page, QStringLiteral("page-temps"));
    });

    // In a velocity mode, the velocity column and its cells are hidden.
    choisitmode(m().mnuviph);
    demarre();
    ouvre([this](Bufferimpression* page) {
        EXPECT_EQ(page->lblabscisse->text(), QStringLiteral("pH"));
        EXPECT_EQ(page->lblordonnee->text(), QStringLiteral("vitesse initiale (g/l/s)"));
        EXPECT_FALSE(page->vitesseinit->isVisible());
        EXPECT_FALSE(page->vi[0]->isVisible());
        sauvepage(page, QStringLiteral("page-ph"));
    });
}

// The page has to close, no message may appear, and the PDF must hold exactly one page.
TEST_F(PageImpressionTest, OkPrintsTheSharpPageWithoutItsButtonsAndClosesIt) {
    demarre();
    bool ferme = false;
    ouvre([&](Bufferimpression* page) {
        page->Command1->click();
        ferme = !page->isVisible();
    });
    EXPECT_TRUE(ferme);
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_EQ(test::infospdf(pdf).pages, 1);
    const QString texte = test::textepdf(pdf);
    // These strings must be found in the text read back from the printed PDF.
    for (const QString& attendu :
         {QStringLiteral("Orvane"), QStringLiteral("Conditions au début de l'expérience :"),
          QStringLiteral("Vit. init :"), QStringLiteral("substrat (g/l)"), QStringLiteral("40"),
          QStringLiteral("6'0"),
          QStringLiteral("Amylase ( 5) Amidon ( 50) Aucune ( 0) 37°C pH: 7")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " not in\n"
                                             << texte.toStdString();
    // "Annuler" is the label of the page's cancel button. It must not be among the printed text,
    // so the buttons are not part of the printout.
    EXPECT_FALSE(texte.contains(QStringLiteral("Annuler")));
    // Every image placed in the PDF must be at 300 pixels per inch or more.
    for (const double ppp : test::resolutionsimages(pdf))
        EXPECT_GE(ppp, 300);
    const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
    // The first PDF page is rendered at 100 dots per inch and saved next to the screenshots.
    test::pagepdf(pdf, 100).save(sortie + QStringLiteral("/page-imprimee.png"));
}

// The page has no title bar, no control box and no minimise or maximise button: the window
// manager gives it no frame. A raised edge of its own shows where it ends over the main window.
// Escape and "&Annuler" close it.
TEST_F(PageImpressionTest, ThePageHasNoTitleBarButAnEdgeOfItsOwn) {
    // Both ways of closing are run in turn, and each one opens a fresh page.
    const std::pair<const char*, std::function<void(Bufferimpression*)>> fermetures[] = {
        {"Escape", [](Bufferimpression* page) { QTest::keyClick(page, Qt::Key_Escape); }},
        {"&Annuler", [](Bufferimpression* page) { page->Command2->click(); }},
    };
    for (const auto& [nom, ferme] : fermetures) {
        SCOPED_TRACE(nom);
        bool ferme_ = false;
        ouvre([&](Bufferimpression* page) {
            const Qt::WindowFlags f = page->windowFlags();
            EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
            for (const Qt::WindowType bouton :
                 {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
                EXPECT_FALSE(f.testFlag(bouton)) << "window flag " << bouton;
            // The pixel at the middle of each of the four sides is compared with the window
            // background colour. A differing pixel shows that an edge is drawn there.
            const QImage image = page->grab().toImage();
            const QRgb fond = page->palette().color(QPalette::Window).rgb();
            const QPoint bords[] = {{image.width() / 2, 0},
                                    {0, image.height() / 2},
                                    {image.width() - 1, image.height() / 2},
                                    {image.width() / 2, image.height() - 1}};
            for (const QPoint& bord : bords)
                EXPECT_NE(image.pixel(bord), fond) << "no edge at " << bord.x() << "," << bord.y();
            ferme(page);
            ferme_ = !page->isVisible();
        });
        EXPECT_TRUE(ferme_);
    }
}

// The output path is inside a subfolder that does not exist, so printing fails.
TEST_F(PageImpressionTest, AFailedPrintKeepsThePageOpenWithItsButtons) {
    fenetre->impression().imprimante().setOutputFileName(
        dossier.filePath(QStringLiteral("absent/page.pdf")));
    ouvre([&](Bufferimpression* page) {
        page->Command1->click();
        // After the failure, the page and its OK button are still shown, and exactly one message
        // reports it. Escape then still closes the page.
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->Command1->isVisible());
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte, QStringLiteral("Impossible d'imprimer"));
        QTest::keyClick(page, Qt::Key_Escape);
        EXPECT_FALSE(page->isVisible());
    });
}

// In time mode, the table of one run is printed from the table window's button. The sample lines
// must fill more than one page.
TEST_F(PageImpressionTest, TablePrintoutRunsOverPagesWithEverySample) {
    demarre();
    m().mnutableau->trigger();
    QTest::mouseClick(fenetre->tableau()->btnimprtableau, Qt::LeftButton);
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_GT(test::infospdf(pdf).pages, 1);
    const QString texte = test::textepdf(pdf);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Orvane")));
    // The column header is matched with \s+ between titles, so any spacing the PDF reading
    // produces between columns is accepted.
    EXPECT_TRUE(texte.contains(QRegularExpression(
        QStringLiteral("Temps\\s+pH\\s+Temp. \\(°C\\)\\s+Enzyme \\(ua\\)\\s+Substrat initial "
                       "\\(g/l\\)\\s+Autre molécule \\(ua\\)\\s+Substrat \\(g/l\\)\\s+vit. "
                       "\\(g/l/s\\)"))));
    // Each sample line holds: index, pH, temperature, the three labelled quantities, substrate
    // with a decimal comma, then an optional change column.
    const QRegularExpression ligne(
        QStringLiteral("^\\s*(\\d+)\\s+7,0\\s+37\\s+Amylase : 5\\s+Amidon : 50\\s+Aucune : 0\\s+"
                       "(-?\\d+,\\d\\d)(\\s+(-?\\d+,\\d\\d))?\\s*$"),
        QRegularExpression::MultilineOption);
    int n = 0;
    // Matches are counted in order, so the n-th line must carry index n and the stored substrate
    // of sample n.
    for (auto it = ligne.globalMatch(texte); it.hasNext(); ++n) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).toInt(), n);
        EXPECT_EQ(m.captured(2), textefixe(mesures().tabvaleur[size_t(n)][0], 2));
        // Sample 0 has no earlier sample, so its change column is empty. Every later line has one.
        EXPECT_EQ(m.captured(4).isEmpty(), n == 0) << "the change column of sample " << n;
    }
    // 361 lines means samples 0 to 360, each printed exactly once across the page breaks.
    EXPECT_EQ(n, 361);
}

// In the substrate sweep, a line has no index or change column. Its fifth column, the substrate
// amount, must count 0, 1, 2 … in order, up to 600, which makes 601 lines.
TEST_F(PageImpressionTest, TablePrintoutOfASubstrateSweepHasAllItsSamples) {
    m().mnuvisubstrat->trigger();
    demarre();
    m().mnutableau->trigger();
    fenetre->impression().imprimetableau(mesures(), 0);
    const QRegularExpression ligne(
        QStringLiteral("^\\s*7,0\\s+37\\s+Amylase : 5\\s+Amidon : (\\d+)\\s+Aucune : 0\\s+-?\\d+,"
                       "\\d\\d\\s*$"),
        QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = ligne.globalMatch(test::textepdf(pdf)); it.hasNext(); ++n)
        EXPECT_EQ(it.next().captured(1).toInt(), n);
    EXPECT_EQ(n, 601);
}

// A long name for the other molecule must appear in full, with its quantity, in the PDF text.
TEST_F(PageImpressionTest, ALongLabelRunsIntoTheNextColumnWhole) {
    p->reglages.enzymecreee = true;
    c().cbocreerautre->setItemText(1, QStringLiteral("Inhibiteur non compétitif de synthèse"));
    c().cbocreerautre->setCurrentIndex(1);
    demarre();
    fenetre->impression().imprimetableau(mesures(), 0);
    EXPECT_TRUE(test::textepdf(pdf, true).contains(
        QStringLiteral("Inhibiteur non compétitif de synthèse : 0")));

    fenetre->impression().imprimante().setOutputFileName(
        dossier.filePath(QStringLiteral("absent/table.pdf")));
    // The table printout sends its failure message with an ellipsis and the program's title. This
    // text differs from the graph page's message.
    fenetre->impression().imprimetableau(mesures(), 0);
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte, QStringLiteral("Impossible d'imprimer..."));
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane"));
}

// Whatever was printed before in the run, each printout comes out as in a fresh run: the
// table with every sample once from the top of each page, the snapshots in their place.
TEST_F(PageImpressionTest, EachPrintoutIsTheSameWhateverWasPrintedBefore) {
    // std::next_permutation visits all six orders only if the array starts in ascending order. The
    // noms array is indexed by the same enum values.
    std::array<Sortie, 3> ordre{Sortie::tableau, Sortie::page, Sortie::copie};
    const char* noms[] = {"table", "graph page", "screen copy"};
    struct Impression {
        Sortie sortie;
        // Marks whether this printout was the first of its run.
        bool premiere; // the first print of its run
        // The path of the PDF file that was printed.
        QString fichier;
        // The order of the run, kept to label failures.
        std::string ordre;
    };
    std::vector<Impression> impressions;
    // n keeps counting across runs, so the 18 files are named 0.pdf to 17.pdf and none is
    // overwritten.
    int n = 0;
    do {
        std::string texteordre;
        for (Sortie s : ordre)
            texteordre += std::string(noms[int(s)]) + ", ";
        SCOPED_TRACE(texteordre);
        // Each order starts from a fresh run with one new run of the model. Within the run, the
        // three printouts follow one another without a restart.
        relance();
        demarre();
        for (Sortie s : ordre) {
            const QString fichier = dossier.filePath(QStringLiteral("%1.pdf").arg(n++));
            imprime(s, fichier);
            ASSERT_TRUE(QFile::exists(fichier));
            // A printout counts as the first of its run when it is the first item in that run's
            // order.
            impressions.push_back({s, s == ordre[0], fichier, texteordre});
        }
        EXPECT_TRUE(dialogues.messages().empty());
    } while (std::next_permutation(ordre.begin(), ordre.end()));

    // Returns the record of a first-in-run printout of kind s. Each kind comes first in two of the
    // six orders, so the search always finds one.
    const auto premiere = [&](Sortie s) {
        return *std::find_if(impressions.begin(), impressions.end(),
                             [s](const Impression& i) { return i.sortie == s && i.premiere; });
    };
    const test::TableauImprime reference =
        test::litableauimprime(premiere(Sortie::tableau).fichier);
    // The reference table must record at least one page top. Every table page is later compared
    // with the first of them.
    ASSERT_FALSE(reference.hautspages.empty());
    // The reference ink box of each kind, with the page rendered at 72 dots per inch, is indexed
    // by the kind's value. Slot 0, the table, stays empty because tables are compared by samples
    // and page tops instead.
    const QRect encre[] = {{},
                           test::zoneencree(test::pagepdf(premiere(Sortie::page).fichier, 72)),
                           test::zoneencree(test::pagepdf(premiere(Sortie::copie).fichier, 72))};
    for (const Impression& i : impressions) {
        SCOPED_TRACE(std::string(noms[int(i.sortie)]) + " printed in the order " + i.ordre);
        if (i.sortie == Sortie::tableau) {
            const test::TableauImprime t = test::litableauimprime(i.fichier);
            EXPECT_TRUE(test::echantillonscomplets(t, 360))
                << t.echantillons.size() << " sample lines";
            // Each page of every table must start within half a unit of the reference's first page
            // top.
            for (const double haut : t.hautspages)
                EXPECT_NEAR(haut, reference.hautspages[0], 0.5);
        } else {
            // A graph page or screen copy must cover exactly the same inked rectangle as the
            // printout of its kind made first in a run.
            EXPECT_EQ(test::zoneencree(test::pagepdf(i.fichier, 72)), encre[int(i.sortie)]);
        }
    }
}

} // namespace
} // namespace orvane
