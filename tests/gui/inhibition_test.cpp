// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesinhibition.h"
#include "model/catalogue.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/verificationtextes.h"
#include "windows/commandesrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/pageinhibition.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <array>
#include <random>

namespace orvane {
namespace {

// Fixture whose sweeps run with simulated noise; each test records its experiments in the main
// window before opening the analysis window.
class InhibitionTest : public test::FenetreTest {
  protected:
    void SetUp() override {
        FenetreTest::SetUp();
        // The sweeps need the initial velocity = f(substrate) view, chosen before any experiment
        // is started.
        m().mnuvisubstrat->trigger();
        // Random simulation is turned on with a 0.10 amplitude and a fixed initialisation of alea,
        // so the noisy points, and the counts and verdicts checked on them, come out the same on
        // every run.
        p->reglages.simulealea = true;
        p->reglages.amplitudealea = 0.10f;
        p->alea.initialise(3);
    }
    // One sweep per quantity of the second molecule, in the enzyme's best conditions, as a
    // student sets the lists and sliders.
    void balayages(int enzyme, int substrat, int molecule, std::initializer_list<int> quantites,
                   int ph = 75, int temperature = 45) {
        c().cboenzyme->setCurrentIndex(enzyme);
        c().cbosubstrat->setCurrentIndex(substrat);
        c().hscrph->setValue(ph);
        c().hscrtemperature->setValue(temperature);
        c().hscrenzyme->setValue(10);
        for (int q : quantites) {
            // A quantity of 0 selects no molecule at all rather than a zero amount of it; that
            // sweep is the uninhibited reference the page requires.
            c().cboautremol->setCurrentIndex(q == 0 ? aucune : molecule);
            c().sldautremol->setValue(q);
            // Each start records one experiment, so the four quantities below give the four rows
            // of the page's experiment list.
            demarre();
        }
    }
    // Opens the window on its inhibition page, acts on it, and closes it.
    void ouvre(std::function<void(PageInhibition*)> action) {
        ouvreanalyse([&](FenetreAnalyse* f) {
            // The inhibition page is expected at tab index 1; the check runs before the page is
            // shown so a moved tab fails here rather than later.
            EXPECT_EQ(f->onglets->tabText(1), QStringLiteral("Inhibition"));
            f->montrepage(f->inhibition);
            // Lets the page finish building and fitting before the action reads its labels.
            QCoreApplication::processEvents();
            action(f->inhibition);
        });
    }
    void verifietextes(PageInhibition* page, const QString& nom) {
        QCoreApplication::processEvents();
        // Cut-off texts and controls without an accessible name are both reported as lists so a
        // failure names them; the screenshot is saved either way.
        EXPECT_EQ(test::textescoupes(*page->window()), QStringList()) << "cut-off texts";
        EXPECT_EQ(test::controlessansnom(*page->window()), QStringList());
        test::sauveimage(*page->window(), nom);
    }
};

TEST_F(InhibitionTest, FourSweepsOfTrypsinWithTlccAreCompetitiveWithKi) {
    // pH 85 overrides the default 75; temperature stays at 45.
    balayages(trypsine, gelatine, tlcc, {0, 3, 6, 10}, 85);
    ouvre([&](PageInhibition* page) {
        ASSERT_EQ(page->lstexperiences->count(), 4);
        EXPECT_EQ(page->focusWidget(), page->lstexperiences);
        EXPECT_TRUE(page->optexperiences->isChecked());
        EXPECT_EQ(page->etude().niveaux.size(), 4u);
        // 48 points = 4 sweeps × 12 substrate values each, the same 12 that each Lineweaver-Burk
        // line below carries.
        EXPECT_EQ(page->lblsource->text(),
                  QStringLiteral("48 points retenus à 4 quantités d'inhibiteur."));
        EXPECT_EQ(page->lblverdict->text(), QStringLiteral("Type d'inhibition : compétitive"));
        EXPECT_EQ(page->lblchangement->text(),
                  QStringLiteral("Km apparent augmente, Vm : sans variation décelable"));
        EXPECT_TRUE(page->lblconstante->text().startsWith(QStringLiteral("Ki = ")))
            << page->lblconstante->text().toStdString();
        EXPECT_TRUE(page->lblconstante->text().contains(QStringLiteral(" à ")));
        EXPECT_TRUE(page->lblpentekm->text().startsWith(QStringLiteral("Km apparent : pente ")));
        // The competitive model's Ki, its interval on the second line.
        EXPECT_TRUE(page->tblmodeles->item(0, 1)->text().contains(QLatin1Char('\n')));
        // The second model has no Ki, and its cell shows a dash rather than being left empty.
        EXPECT_EQ(page->tblmodeles->item(1, 1)->text(), QStringLiteral("—"));
        EXPECT_EQ(page->tblmodeles->horizontalHeaderItem(1)->text(), QStringLiteral("Ki (u.a.)"));
        EXPECT_EQ(page->tblmodeles->horizontalHeaderItem(2)->text(), QStringLiteral("Ki' (u.a.)"));
        // The model's lines on Lineweaver-Burk, one per quantity.
        const DonneesTrace& lb = page->zone->traces()[0];
        EXPECT_EQ(lb.legende, QStringLiteral("Droites : modèle compétitif"));
        ASSERT_EQ(lb.series.size(), 4u);
        for (const SerieTrace& s : lb.series) {
            EXPECT_EQ(s.points.size(), 12u);
            EXPECT_TRUE(s.segment);
        }
        // Dixon and Cornish-Bowden: a line per substrate of the tubes.
        EXPECT_EQ(page->zone->traces()[1].series.size(), 12u);
        EXPECT_EQ(page->zone->traces()[2].series.size(), 12u);
        // The fourth plot holds one point and one bar per inhibitor quantity: 4 here.
        EXPECT_EQ(page->zone->traces()[3].points.size(), 4u);
        EXPECT_EQ(page->zone->traces()[3].barres.size(), 4u);
        verifietextes(page, QStringLiteral("inhibition-tlcc"));

        // Unchecking sweeps down to one quantity: no verdict, said so.
        for (int i = 1; i < 4; ++i)
            page->lstexperiences->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(page->lblverdict->text(),
                  QStringLiteral("Il faut au moins deux quantités d'inhibiteur, dont 0."));
        EXPECT_TRUE(page->lblchangement->text().isEmpty());
        EXPECT_TRUE(page->lblconstante->text().isEmpty());
    });
}

TEST_F(InhibitionTest, HexokinaseWithGlucose6PIsNonCompetitive) {
    // Default pH 75 and temperature 45, the enzyme's best conditions per the helper.
    balayages(hexokinase, glucose, glucose6p, {0, 3, 6, 10});
    ouvre([&](PageInhibition* page) {
        EXPECT_EQ(page->lblverdict->text(), QStringLiteral("Type d'inhibition : non compétitive"));
        EXPECT_EQ(page->lblchangement->text(),
                  QStringLiteral("Km apparent : sans variation décelable, Vm diminue"));
        EXPECT_TRUE(page->lblconstante->text().startsWith(
            QStringLiteral("Quantité qui divise Vm par deux = ")))
            << page->lblconstante->text().toStdString();
        verifietextes(page, QStringLiteral("inhibition-glucose6p"));
    });
}

// The report keeps the study as the page showed it: the verdict lines, the four models, the
// plots.
TEST_F(InhibitionTest, TheReportKeepsTheStudyAsShown) {
    balayages(hexokinase, glucose, glucose6p, {0, 3, 6, 10});
    QString verdict;
    // The verdict is read while the page is open; the report is then checked against that exact
    // text.
    ouvre([&](PageInhibition* page) { verdict = page->lblverdict->text(); });
    const std::vector<SectionRapport>& sections = fenetre->rapport().analyses().sections();
    const auto s = std::find_if(sections.begin(), sections.end(), [](const SectionRapport& x) {
        return x.titre == QStringLiteral("Inhibition");
    });
    ASSERT_NE(s, sections.end());
    // Three blocks: block 1 carries the verdict lines, block 2 the models table with one row per
    // model.
    ASSERT_EQ(s->blocs.size(), 3u);
    EXPECT_TRUE(s->blocs[1].lignes.contains(verdict)) << s->blocs[1].lignes.join('|').toStdString();
    EXPECT_EQ(s->blocs[2].tableau.lignes.size(), 4u);
    EXPECT_TRUE(s->traces.dessine);
    EXPECT_GT(s->traces.taille.width(), 0);
}

TEST_F(InhibitionTest, SweepsInOtherConditionsAreNamed) {
    balayages(hexokinase, glucose, glycerol, {0, 5});
    // Same molecule, but temperature 40 instead of 45, so this third experiment no longer matches
    // the conditions of the first.
    balayages(hexokinase, glucose, glycerol, {8}, 75, 40);
    ouvre([&](PageInhibition* page) {
        EXPECT_EQ(
            page->lblsource->text(),
            QStringLiteral("Ces expériences diffèrent par la température : Exp. 1 et Exp. 3."));
        EXPECT_TRUE(page->lblverdict->text().isEmpty());
        // While the experiments disagree, no point enters the study at all.
        EXPECT_TRUE(page->etude().points.empty());
        verifietextes(page, QStringLiteral("inhibition-incoherence"));
        // Dropping the odd experiment leaves 2 sweeps × 12 points = 24, and a verdict comes back.
        page->lstexperiences->item(2)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(page->lblsource->text(),
                  QStringLiteral("24 points retenus à 2 quantités d'inhibiteur."));
        EXPECT_FALSE(page->lblverdict->text().isEmpty());
    });
}

// The allosteric enzyme's sigmoid curves: refused with the reason.
TEST_F(InhibitionTest, SigmoidCurvesAreRefused) {
    // pH 70 and 37 degrees for this enzyme; its curves have nH > 1, so no model is fitted.
    balayages(threoninedesaminase, threonine, isoleucine, {0, 5}, 70, 37);
    ouvre([&](PageInhibition* page) {
        EXPECT_EQ(page->lblverdict->text(),
                  QStringLiteral("Courbes sigmoïdes (nH > 1) : ces modèles supposent une "
                                 "cinétique de Michaelis-Menten."));
        // The Ki cell stays empty rather than showing a dash: nothing was fitted.
        EXPECT_TRUE(page->tblmodeles->item(0, 1)->text().isEmpty());
    });
}

// Tubes typed or pasted as three columns, with decimal commas; an ambiguous pair.
TEST_F(InhibitionTest, PastedTubesWithoutSweeps) {
    ouvre([&](PageInhibition* page) {
        // No sweep was recorded in this test, so the sweep option is off and the focus goes to the
        // points table.
        EXPECT_FALSE(page->optexperiences->isEnabled());
        EXPECT_EQ(page->focusWidget(), page->tblpoints);
        // The header row is the one line that is not three numbers, which the source label counts
        // below.
        QString texte = QStringLiteral("S\tI\tv\n");
        for (int i : {0, 4})
            for (int s = 50; s <= 600; s += 50) {
                // Vm 2, Km 40, and Km multiplied by (1 + I/4): at I = 4, Km apparent is 80, so for
                // S = 50, v = 100 / 130 ≈ 0.7692.
                const double v = 2.0 * s / (40 * (1 + i / 4.0) + s);
                texte += QStringLiteral("%1\t%2\t%3\n")
                             .arg(s)
                             .arg(i)
                             .arg(QLocale(QLocale::French).toString(v, 'f', 4));
            }
        page->colle(texte);
        EXPECT_EQ(page->tblpoints->item(0, 2)->text().contains(QLatin1Char(',')), true);
        EXPECT_EQ(page->etude().points.size(), 24u);
        EXPECT_EQ(page->lblverdict->text(), QStringLiteral("Type d'inhibition : compétitive"));
        EXPECT_EQ(page->lblsource->text(),
                  QStringLiteral("24 points retenus à 2 quantités d'inhibiteur. 1 ligne n'est pas "
                                 "trois nombres."));
        // The same two quantities close together and blurred: the study cannot tell.
        page->btnvider->click();
        QString flou;
        // A fixed seed keeps the noise, and so the undecidable verdict, the same on every run.
        std::mt19937 alea(5);
        std::uniform_real_distribution<double> bruit(-0.1, 0.1);
        for (int i : {0, 1})
            for (int s = 50; s <= 600; s += 50)
                flou += QStringLiteral("%1;%2;%3\n")
                            .arg(s)
                            .arg(i)
                            .arg(2.0 * s / (40 * (1 + i / 20.0) + s) + bruit(alea));
        page->colle(flou);
        EXPECT_EQ(page->lblverdict->text(), QStringLiteral("Type d'inhibition : indéterminé"));
        EXPECT_EQ(page->lblconstante->text(),
                  QStringLiteral("Aucun changement décelable de Km ni de Vm : essayez des "
                                 "quantités d'inhibiteur plus grandes."));
        // With no model retained, each quantity's line is fitted on its own points.
        EXPECT_EQ(page->zone->traces()[0].legende,
                  QStringLiteral("Droites : courbe de chaque quantité"));
        verifietextes(page, QStringLiteral("inhibition-indetermine"));
    });
}

// Keys typed as a student types them, each to the widget that has the focus: the table, or the
// cell's editor that the first digit opens.
void tape(QTableWidget* table, const QString& texte) {
    for (const QChar ch : texte) {
        // The first key opens a cell editor that takes the focus, so the following keys go to that
        // editor; when nothing has the focus the table gets the key.
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : table;
        QTest::keyClick(cible, ch.toLatin1());
    }
}
void appuie(QTableWidget* table, Qt::Key k) {
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : table;
    QTest::keyClick(cible, k);
    QCoreApplication::processEvents(); // Enter ends an edit through a queued call
}
// A cell never typed has no item, and it reads as an empty string rather than being dereferenced.
QString cellule(const QTableWidget* table, int r, int c) {
    return table->item(r, c) ? table->item(r, c)->text() : QString();
}

// A class's 24 tubes typed one after the other: Tab from the last cell of the last row opens a
// new row, so no tube overwrites the first ones; Down and Enter from the last row do the same,
// and "Vider" comes back to the first row, in view.
TEST_F(InhibitionTest, TypedTubesPastTheLastRowGrowTheTable) {
    ouvre([&](PageInhibition* page) {
        QTableWidget* t = page->tblpoints;
        // The table's starting row count, which "Vider" must give back.
        const int depart = t->rowCount();
        t->setFocus();
        t->setCurrentCell(0, 0);
        // Tubes 0 to 11 are at I = 0 and 12 to 23 at I = 4, with S cycling through 50 to 600; e.g.
        // n = 13 gives S = 100, I = 4, v = 200 / 180 ≈ 1.1111.
        const auto tube = [](int n) {
            const int s = 50 * (n % 12 + 1);
            const int i = n < 12 ? 0 : 4;
            return std::array<QString, 3>{
                QString::number(s), QString::number(i),
                QLocale(QLocale::French).toString(2.0 * s / (40 * (1 + i / 4.0) + s), 'f', 4)};
        };
        for (int n = 0; n < 24; ++n)
            for (const QString& nombre : tube(n)) {
                tape(t, nombre);
                // Tab moves to the next cell, and from the third column to the next row's first;
                // from the last row it adds a row.
                appuie(t, Qt::Key_Tab);
            }
        EXPECT_GE(t->rowCount(), 24);
        EXPECT_GT(t->rowCount(), depart);
        for (int n = 0; n < 24; ++n)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(cellule(t, n, c), tube(n)[size_t(c)]) << "row " << n + 1;
        EXPECT_EQ(page->etude().points.size(), 24u);
        // After the 24th tube's last Tab, the cursor waits on a fresh row 24, column 0.
        EXPECT_EQ(t->currentRow(), 24);
        EXPECT_EQ(t->currentColumn(), 0);

        // Down from the last row, then a number ended by Enter on the new last row.
        const int avant = t->rowCount();
        // Column 1 on the last row, so the Down key below must both add a row and keep the column.
        t->setCurrentCell(avant - 1, 1);
        appuie(t, Qt::Key_Down);
        EXPECT_EQ(t->rowCount(), avant + 1);
        EXPECT_EQ(t->currentRow(), avant);
        EXPECT_EQ(t->currentColumn(), 1);
        tape(t, QStringLiteral("7"));
        appuie(t, Qt::Key_Return);
        EXPECT_EQ(cellule(t, avant, 1), QStringLiteral("7"));
        // Enter on the new last row adds one more row, and the cursor moves into it.
        EXPECT_EQ(t->rowCount(), avant + 2);
        EXPECT_EQ(t->currentRow(), avant + 1);

        page->btnvider->click();
        EXPECT_EQ(t->rowCount(), depart);
        EXPECT_EQ(t->currentRow(), 0);
        // rowAt(0) == 0 means the table is scrolled back so the first row is in view.
        EXPECT_EQ(t->rowAt(0), 0);
        EXPECT_TRUE(cellule(t, 0, 0).isEmpty());
    });
}

class ExportInhibitionTest : public InhibitionTest {
  protected:
    // The path is queued in the scripted dialogues so the save dialog answers with it; the flag
    // picks the plots button or the CSV button of the window holding the page.
    QString exporte(PageInhibition* page, const char* nom, bool graphiques) {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        dialogues.fichiers.push_back(chemin);
        auto* f = static_cast<FenetreAnalyse*>(page->window());
        (graphiques ? f->btnexportgraphiques : f->btnexportcsv)->click();
        return chemin;
    }
    // Temporary folder for the exported files, removed with the fixture.
    QTemporaryDir dossier;
};

TEST_F(ExportInhibitionTest, StudyToCsvAndPlotsToPngSvgPdf) {
    balayages(hexokinase, glucose, glycerol, {0, 4, 8});
    ouvre([&](PageInhibition* page) {
        QFile csv(exporte(page, "inhibition.csv", false));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray o = csv.readAll();
        // The expected bytes write accented letters as single bytes, so these checks hold only for
        // a single-byte encoding of the CSV.
        EXPECT_TRUE(
            o.startsWith("\"\xC9tude de l'inhibition\",\"Exp. 1, Exp. 2, Exp. 3 ; un point"))
            << o.left(120).toStdString();
        EXPECT_TRUE(o.contains("\"Type d'inhibition : comp\xE9titive\""));
        // Rows end in CRLF; this is the first tube's row, S = 50 at I = 0.
        EXPECT_TRUE(o.contains("\r\n50,0,"));
        EXPECT_TRUE(o.contains("\"Quantit\xE9 4\",\"Km (g/l)\","));
        // Ki, its inverse and the replots' slopes carry their units.
        EXPECT_TRUE(o.contains("\"Mod\xE8le comp\xE9titif\",\"Ki (u.a.)\","));
        EXPECT_TRUE(o.contains("\"Mod\xE8le comp\xE9titif\",\"1/Ki (1/u.a.)\","));
        EXPECT_TRUE(o.contains("\"Km apparent = f(I)\",\"Pente (g/l/u.a.) (IC 99 %)\","));
        EXPECT_TRUE(o.contains("\"Vm apparente = f(I)\",\"Pente (g/l/s/u.a.) (IC 99 %)\","));
        EXPECT_TRUE(o.contains("\"Mod\xE8le mixte\",\"AICc\","));
        EXPECT_TRUE(o.contains("\"F contre le mod\xE8le mixte\""));

        const QImage png(exporte(page, "inhibition.png", true));
        ASSERT_FALSE(png.isNull());
        // The PNG is drawn at twice the plot zone's size.
        EXPECT_EQ(png.size(), page->zone->size() * 2);
        // ORVANE_TEST_OUTPUT chooses where the image is kept for inspection, the system temp
        // folder otherwise.
        const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(sortie);
        png.save(sortie + QStringLiteral("/export-inhibition.png"));
        QFile svg(exporte(page, "inhibition.svg", true));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svg.readAll().contains("Cornish-Bowden"));
        const QString pdf = exporte(page, "inhibition.pdf", true);
        // Without the PDF tools only the text check is skipped; the CSV, PNG and SVG checks above
        // have already run.
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        const QString texte = test::textepdf(pdf);
        for (const char* t :
             {"Lineweaver-Burk : 1/v = f(1/S)", "Dixon : 1/v = f(I)", "Cornish-Bowden : S/v = f(I)",
              "Km apparent = f(I)", "Vm apparente = f(I)", "Km app. (g/l)"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    });
}

} // namespace
} // namespace orvane
