// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textesresultats.h"
#include "model/catalogue.h"
#include "model/formats.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/verificationtextes.h"
#include "windows/fenetreanalyse.h"
#include "windows/pagesubstrat.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace orvane {
namespace {

// Every test starts in the velocity-versus-substrate mode, picked from its menu item in SetUp.
class AnalyseTest : public test::FenetreTest {
  protected:
    void survole(QWidget* w, QPointF ici) {
        // A move with no button pressed, at ici in w's coordinates; sendEvent delivers it at once,
        // so the read-out is updated by the time it returns.
        QMouseEvent e(QEvent::MouseMove, ici, w->mapToGlobal(ici), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(w, &e);
    }
    void SetUp() override {
        FenetreTest::SetUp();
        m().mnuvisubstrat->trigger();
    }
    // Opens the window from its menu item, acts on its substrate page, and closes it.
    void ouvre(std::function<void(PageSubstrat*)> action) {
        // The window must open on its substrate page before the action runs.
        ouvreanalyse([&](FenetreAnalyse* f) {
            EXPECT_EQ(f->pagecourante(), f->substrat);
            action(f->substrat);
        });
    }
    void sauvefenetre(PageSubstrat* f, const QString& nom) {
        // Pending layout and painting run before the window is saved.
        QCoreApplication::processEvents();
        test::sauveimage(*f->window(), nom);
    }
};

TEST_F(AnalyseTest, TheItemClosesTheGraphMenuOutsideTheModesChoice) {
    const QList<QAction*> items = m().mnurepresentation->actions();
    // Five mode items, a separator and the analysis item make 7 in all.
    ASSERT_EQ(items.size(), 7);
    const QStringList textes{"Substrat = f(t)", "Vitesse initiale=f(température)",
                             "Vitesse initiale=f(pH)", "Vitesse initiale=f(Enzyme)",
                             "Vitesse initiale=f(Substrat)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->text(), textes[i]);
        EXPECT_TRUE(items[i]->isCheckable());
        EXPECT_TRUE(items[i]->shortcut().isEmpty());
    }
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6], m().mnuanalyse);
    EXPECT_EQ(m().mnuanalyse->text(), QStringLiteral("Analyse des vitesses initiales..."));
    EXPECT_FALSE(m().mnuanalyse->isCheckable());
    // Since it is outside any action group, triggering the item cannot uncheck the current mode.
    EXPECT_EQ(m().mnuanalyse->actionGroup(), nullptr);
    // Opening it changes neither the mode nor its check mark.
    // With no sweep to take, the typed points are chosen and the table takes the keys.
    ouvre([](PageSubstrat* f) {
        // No experiment has run yet, so only typed points can be chosen, and the sweep's step and
        // start stay disabled.
        EXPECT_TRUE(f->donnees->optsaisie->isChecked());
        EXPECT_FALSE(f->donnees->optexperience->isEnabled());
        EXPECT_FALSE(f->donnees->spnpas->isEnabled());
        EXPECT_FALSE(f->donnees->spndebut->isEnabled());
        EXPECT_EQ(f->focusWidget(), f->donnees->tblpoints);
    });
    EXPECT_TRUE(m().mnuvisubstrat->isChecked());
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitessesubstrat);
}

TEST_F(AnalyseTest, ASweepIsAnalysedAsTubesEveryFiftyGramsPerLitre) {
    demarre();
    c().cboenzyme->setCurrentIndex(pepsine); // acts on nothing here: a flat zero line
    demarre();
    // Both runs are listed and the last is selected. Its velocities are all zero, so no fit is
    // shown, only the failure text, with the grid hidden and the values empty.
    ouvre([&](PageSubstrat* f) {
        EXPECT_EQ(f->window()->windowTitle(), QStringLiteral("Analyse des vitesses initiales"));
        ASSERT_EQ(f->donnees->cboexperience->count(), 2);
        EXPECT_TRUE(f->donnees->cboexperience->itemText(0).startsWith(
            QStringLiteral("Exp. 1 : Amylase (")));
        EXPECT_EQ(f->donnees->cboexperience->currentIndex(), 1); // the last one
        EXPECT_EQ(f->focusWidget(), f->donnees->cboexperience);
        EXPECT_TRUE(f->donnees->spnpas->isEnabled());
        EXPECT_TRUE(
            f->michaelis.echec->text().contains(QStringLiteral("Aucune vitesse n'est positive")));
        EXPECT_TRUE(f->michaelis.grille->isHidden());
        EXPECT_TRUE(f->michaelis.lignes[1].valeur->text().isEmpty());
        // Changing the experiment recomputes at once: a sweep taken every 50 g/l from 50 up to 600
        // gives 12 points.
        f->donnees->cboexperience->setCurrentIndex(0);
        EXPECT_EQ(f->analyse().points.size(), 12u);
        EXPECT_EQ(f->analyse().points.front().s, 50);
        const LigneResultat& km = f->michaelis.lignes[0];
        EXPECT_TRUE(f->michaelis.echec->isHidden());
        EXPECT_EQ(km.nom->text(), QStringLiteral("Km (g/l)"));
        // Only the start is checked, which leaves later digits free.
        EXPECT_TRUE(km.valeur->text().startsWith(QStringLiteral("55,000")))
            << km.valeur->text().toStdString();
        EXPECT_TRUE(km.intervalle->text().contains(QStringLiteral(" à ")))
            << km.intervalle->text().toStdString();
        EXPECT_TRUE(f->michaelis.lignes[1].valeur->text().startsWith(QStringLiteral("1,3")));
        EXPECT_EQ(f->lblkmlineaire[0]->text(), QStringLiteral("55,00"));
        EXPECT_EQ(f->lblretenus->text(), QStringLiteral("12 points retenus."));
        // Starting at 0 adds S = 0, which is counted apart as discarded, so 12 points are still
        // retained.
        f->donnees->spndebut->setValue(0);
        EXPECT_EQ(f->lblretenus->text(),
                  QStringLiteral("12 points retenus. 1 point écarté : substrat ou vitesse nul ou "
                                 "négatif."));
        // Step 1 from 0 takes every sample from 0 to 600, giving 601 points.
        f->donnees->spnpas->setValue(1);
        EXPECT_EQ(f->analyse().points.size(), 601u);
        sauvefenetre(f, QStringLiteral("analyse-balayage"));
    });
}

TEST_F(AnalyseTest, WithNoiseTheFitShowsItsUncertaintyAndEveryTextFits) {
    // Noise of amplitude 0.10 is simulated. With this enzyme and substrate, the Hill coefficient
    // reads 3 point something and the sigmoid text appears.
    p->reglages.simulealea = true;
    p->reglages.amplitudealea = 0.10f;
    demarre();
    c().cboenzyme->setCurrentIndex(threoninedesaminase);
    c().cbosubstrat->setCurrentIndex(threonine);
    demarre();
    ouvre([&](PageSubstrat* f) {
        // Both experiments are checked for clipped texts and unnamed controls, and each is saved
        // as an image.
        for (int choix : {0, 1}) {
            f->donnees->cboexperience->setCurrentIndex(choix);
            QCoreApplication::processEvents();
            EXPECT_EQ(test::textescoupes(*f->window()), QStringList()) << "cut-off texts";
            EXPECT_EQ(test::controlessansnom(*f->window()), QStringList())
                << "controls without a name";
            sauvefenetre(f, QStringLiteral("analyse-bruit-%1").arg(choix));
        }
        EXPECT_EQ(f->hill.lignes[0].nom->text(), QStringLiteral("nH"));
        // Only the leading digit and the comma of nH are fixed.
        EXPECT_TRUE(f->hill.lignes[0].valeur->text().startsWith(QStringLiteral("3,")))
            << f->hill.lignes[0].valeur->text().toStdString();
        // The Hill fit's Vm, with its error and interval.
        EXPECT_EQ(f->hill.lignes[2].nom->text(), QStringLiteral("Vm (g/l/s)"));
        EXPECT_FALSE(f->hill.lignes[2].erreur->text().isEmpty());
        EXPECT_TRUE(f->hill.lignes[2].intervalle->text().contains(QStringLiteral(" à ")));
        EXPECT_TRUE(f->lblsigmoide->text().contains(QStringLiteral("sigmoïde")));
        // Typed points with an empty table leave too few points for a fit.
        f->donnees->optsaisie->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textescoupes(*f->window()), QStringList()) << "cut-off texts, typed points";
        EXPECT_EQ(test::controlessansnom(*f->window()), QStringList());
        EXPECT_TRUE(f->michaelis.echec->text().startsWith(QStringLiteral("Trop peu de points")));
    });
}

TEST_F(AnalyseTest, PastedSpreadsheetRowsWithDecimalCommas) {
    ouvre([&](PageSubstrat* f) {
        EXPECT_FALSE(f->donnees->optexperience->isEnabled()); // nothing swept yet
        EXPECT_TRUE(f->donnees->optsaisie->isChecked());
        // Pasted with tabs and decimal commas, the rows fit v = S / (40 + S): 10 gives 0.2 and 80
        // gives 0.667, hence a Km near 40. The row (0, -0.01) is one of the 5 points but is
        // discarded, and the label also reports one pasted line.
        f->colle(QStringLiteral("S\tv\n10\t0,2\n20\t0,333\n40\t0,5\n80\t0,667\n0\t-0,01\n"));
        EXPECT_EQ(f->donnees->tblpoints->item(0, 0)->text(), QStringLiteral("10"));
        EXPECT_EQ(f->donnees->tblpoints->item(1, 1)->text(), QStringLiteral("0,333"));
        EXPECT_EQ(f->analyse().points.size(), 5u);
        EXPECT_EQ(f->analyse().retenus.ecartes, 1);
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 point écarté")));
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 ligne collée")));
        EXPECT_TRUE(f->michaelis.lignes[0].valeur->text().startsWith(QStringLiteral("40,")))
            << f->michaelis.lignes[0].valeur->text().toStdString();
        // A cell typed by hand, with a comma; then a row that is not two numbers.
        f->donnees->tblpoints->setItem(5, 0, new QTableWidgetItem(QStringLiteral("160")));
        f->donnees->tblpoints->setItem(5, 1, new QTableWidgetItem(QStringLiteral("0,8")));
        EXPECT_EQ(f->analyse().points.size(), 6u);
        f->donnees->tblpoints->setItem(6, 0, new QTableWidgetItem(QStringLiteral("320")));
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 ligne du tableau")));
        // Emptying the table leaves no points, and the too-few-points text appears.
        f->donnees->btnvider->click();
        EXPECT_TRUE(f->analyse().points.empty());
        EXPECT_TRUE(f->michaelis.echec->text().startsWith(QStringLiteral("Trop peu de points")));
    });
}

TEST_F(AnalyseTest, HoveringAPointShowsItsValues) {
    demarre();
    ouvre([&](PageSubstrat* f) {
        QCoreApplication::processEvents();
        ZoneAnalyse* z = f->zone;
        // For each plot, hovers 2 px right of and 1 px above retained point 1 and expects that
        // point's text for that plot; the last plot's text carries S/v.
        for (int t = 0; t < nbtraces; ++t) {
            const QPointF ici = z->position({t, 1});
            survole(z, ici + QPointF(2, -1));
            const PointVitesse pt = f->analyse().retenus.points[1];
            EXPECT_EQ(f->lblpoint->text(), textepoint(TypeTrace(t), pt, localeaffichage()));
        }
        EXPECT_TRUE(f->lblpoint->text().contains(QStringLiteral("; S/v = ")));
        // Far from any point, the read-out is cleared.
        survole(z, QPointF(3, 3));
        EXPECT_TRUE(f->lblpoint->text().isEmpty());
    });
}

// Data the fits cannot support: velocities falling as the substrate rises, or all alike. Both
// fits refuse them with the same French message instead of numbers; falling velocities say what
// to check.
TEST_F(AnalyseTest, PointsThatDoNotDetermineTheParametersSaySo) {
    ouvre([&](PageSubstrat* f) {
        // Falling velocities and equal velocities each have an expected message start, and both
        // fits must give it.
        const std::pair<const char*, QString> cas[] = {
            {"10\t1\n20\t0,8\n50\t0,5\n100\t0,2\n",
             QStringLiteral("Les vitesses baissent quand S augmente")},
            {"10\t0,5\n20\t0,5\n50\t0,5\n100\t0,5\n200\t0,5\n",
             QStringLiteral("Ces points ne déterminent pas les paramètres")}};
        for (const auto& [points, debut] : cas) {
            SCOPED_TRACE(points);
            // The table is emptied first so that the cases do not add up.
            f->donnees->btnvider->click();
            f->colle(QString::fromUtf8(points));
            for (const ResultatsAjustement* r : {&f->michaelis, &f->hill}) {
                EXPECT_TRUE(r->echec->text().startsWith(debut)) << r->echec->text().toStdString();
                EXPECT_TRUE(r->grille->isHidden());
            }
            EXPECT_TRUE(f->lblecart->text().isEmpty());
            // No fitted curve, and no caption with a constant.
            EXPECT_TRUE(f->zone->traces()[0].courbe.empty());
            EXPECT_TRUE(f->zone->traces()[0].legende.isEmpty());
            QCoreApplication::processEvents();
            EXPECT_EQ(test::textescoupes(*f->window()), QStringList()) << "cut-off texts";
        }
        sauvefenetre(f, QStringLiteral("analyse-constantes"));
    });
}

// A published curved data set (Treloar's puromycin): the intervals lie further above the
// estimates than below, and above zero.
TEST_F(AnalyseTest, ACurvedDataSetShowsAsymmetricPositiveIntervals) {
    ouvre([&](PageSubstrat* f) {
        // Twelve rows, two at each S; the expected texts fix the rounding of each value, error and
        // interval.
        f->colle(QStringLiteral("0,02\t76\n0,02\t47\n0,06\t97\n0,06\t107\n0,11\t123\n"
                                "0,11\t139\n0,22\t159\n0,22\t152\n0,56\t191\n0,56\t201\n"
                                "1,10\t207\n1,10\t200\n"));
        const std::vector<LigneResultat>& l = f->michaelis.lignes;
        EXPECT_EQ(l[0].valeur->text(), QStringLiteral("0,0641"));
        EXPECT_EQ(l[0].erreur->text(), QStringLiteral("0,0083"));
        EXPECT_EQ(l[0].intervalle->text(), QStringLiteral("0,0469 à 0,0862"));
        EXPECT_EQ(l[1].valeur->text(), QStringLiteral("212,7"));
        EXPECT_EQ(l[1].erreur->text(), QStringLiteral("6,9"));
        EXPECT_EQ(l[1].intervalle->text(), QStringLiteral("197,3 à 229,3"));
        EXPECT_EQ(f->lblecart->text(), QStringLiteral("Écart-type résiduel : 11 g/l/s"));
        sauvefenetre(f, QStringLiteral("analyse-puromycine"));
    });
}

// A pasted row "1e308 4.9e-324" and other extreme magnitudes are left out with their reason;
// the plots keep finite, readable axes and show the other points.
TEST_F(AnalyseTest, ExtremeRowsAreLeftOutWithTheirReason) {
    ouvre([&](PageSubstrat* f) {
        // 1e308 and 1e-300 lie outside 10⁻¹⁰⁰ to 10¹⁰⁰, so both first rows are left out and 4
        // remain.
        f->colle(QStringLiteral("1e308 4.9e-324\n1e-300 0,5\n10 0,2\n20 0,33\n40 0,5\n"
                                "80 0,66\n"));
        EXPECT_EQ(f->donnees->tblpoints->item(0, 0)->text(), QStringLiteral("1e+308"));
        EXPECT_EQ(f->donnees->tblpoints->item(0, 1)->text(),
                  QStringLiteral("5e-324")); // the shortest text of that double
        EXPECT_EQ(f->lblretenus->text(),
                  QStringLiteral("4 points retenus. 2 points écartés : valeur hors de 10⁻¹⁰⁰ à "
                                 "10¹⁰⁰."));
        EXPECT_TRUE(f->michaelis.echec->isHidden());
        // Every axis of every plot must stay finite and ordered, with no nan or inf in its labels,
        // and each plot must show the 4 retained points.
        for (const DonneesTrace& d : f->zone->traces()) {
            for (const Graduation& g : {d.x, d.y}) {
                EXPECT_TRUE(std::isfinite(g.min) && std::isfinite(g.max) && g.min < g.max);
                for (double v : g.valeurs())
                    EXPECT_FALSE(g.etiquette(v, localeaffichage())
                                     .contains(QRegularExpression(QStringLiteral("nan|inf"))));
            }
            EXPECT_EQ(d.points.size(), 4u);
        }
        // Blue points on the plots, not a blank picture.
        QCoreApplication::processEvents();
        const QImage image = f->zone->grab().toImage();
        int bleus = 0;
        // Counts the exact (0, 0, 170) pixels over the whole picture; more than 256 are required.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                bleus += image.pixelColor(x, y) == QColor(0, 0, 170);
        EXPECT_GT(bleus, 16 * 4 * 4);
        sauvefenetre(f, QStringLiteral("analyse-extremes"));
    });
}

// The longest texts the analysis writes, made of its longest numbers, fit their boxes: the
// results, the straight lines, the hovered point, and the plots' captions in their cells.
TEST_F(AnalyseTest, TheLongestTextsFitTheirBoxes) {
    const QLocale locale = localeaffichage();
    // A value and bounds with the longest mantissa and exponent, which give a value text one
    // character shorter than longueurmaxnombre.
    const Estimation longue{8.88888e-108, 8.8e-112, 8.88884e-108, 8.88892e-108};
    const TextesEstimation e = textesestimation(longue, locale);
    ASSERT_EQ(e.valeur.size(), longueurmaxnombre - 1);
    Analyse a;
    // Counts sized to give the widest numbers in the retained-points text.
    a.retenus.points.resize(99999);
    a.retenus.ecartes = 199998;
    a.retenus.horsplage = 99999;
    TextesAnalyse t;
    t.retenus = texteretenus(a, 99999, 9999999);
    t.michaelis.estimations = {e, e};
    t.ecart = QCoreApplication::translate("textesresultats", "Écart-type résiduel : %1 g/l/s")
                  .arg(texteerreur(-8.8e-108, locale));
    for (auto& l : t.lineaires)
        l = {textenombre(-8.888e-108, 4, locale), textenombre(-8.888e-108, 4, locale)};
    t.hill.estimations = {e, e, e};
    t.sigmoide = QCoreApplication::translate(
        "textesresultats", "nH < 1 : coopérativité négative, ou sites non équivalents.");
    // The longest hovered point, over the plots and extreme points.
    QString point;
    // Keeps the longest hovered text among the extreme points on every plot.
    for (const PointVitesse& p :
         {PointVitesse{8.888e-100, 8.888e99}, PointVitesse{8.888e99, 8.888e-100},
          PointVitesse{8.888e-100, 8.888e-100}})
        for (int trace = 0; trace < nbtraces; ++trace)
            if (const QString texte = textepoint(TypeTrace(trace), p, locale);
                texte.size() > point.size())
                point = texte;
    ouvre([&](PageSubstrat* f) {
        // montre takes the texts directly, so the widest texts can be shown without a fit that
        // would produce them.
        f->montre(t);
        f->lblpoint->setText(point);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textescoupes(*f->window()), QStringList()) << "cut-off texts";
        sauvefenetre(f, QStringLiteral("analyse-textes-longs"));
        // The longest failure messages, on their two lines.
        TextesAnalyse echecs = t;
        // echecs copies t, so only the two fits' texts change.
        echecs.michaelis = {texteetat(EtatAjustement::nondetermine, 3,
                                      {Indetermination::erreurelevee, 1},
                                      {QStringLiteral("K0,5"), QStringLiteral("K0,5")}),
                            {}};
        AjustementHill baisse;
        baisse.etat = EtatAjustement::nondetermine;
        baisse.decroissant = true;
        echecs.hill = {texteechec(baisse), {}};
        f->montre(echecs);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textescoupes(*f->window()), QStringList()) << "cut-off failure texts";
        // The plots' captions in their cells: the longest of each kind.
        const QFontMetricsF fm(f->zone->font());
        // Each caption cell is half the plot area wide, less 12 px; a caption must fit both the
        // character limit and that pixel width.
        const double largeur = f->zone->width() / 2.0 - 12;
        const QString n = textenombre(-8.888e-108, 4, locale);
        // In the interface's language, as the plots write them.
        const auto traduite = [](const char* francais) {
            return QCoreApplication::translate("tracesanalyse", francais);
        };
        // Captions are translated in the tracesanalyse context and built from the longest number
        // text.
        for (const QString& legende : {traduite("pente %1 ; ordonnée à l'origine %2").arg(n, n),
                                       traduite("Km = %1 g/l ; Vm = %2 g/l/s").arg(n, n),
                                       traduite("Hill (pointillés) : nH = %1 ; K0,5 = %2 g/l")
                                           .arg(textenombre(18.888, 3, locale), n)}) {
            EXPECT_LE(legende.size(), longueurmaxlegende);
            EXPECT_LE(fm.horizontalAdvance(legende), largeur) << legende.toStdString();
        }
    });
}

// Export tests queue the path the file dialog is to return, click an export button, and read the
// written file from a temporary directory that is removed with the fixture.
class ExportAnalyseTest : public AnalyseTest {
  protected:
    QString exporte(PageSubstrat* p, const char* nom, bool graphiques) {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        // The path is queued before the click, because the click opens the dialog that takes it.
        dialogues.fichiers.push_back(chemin);
        auto* f = static_cast<FenetreAnalyse*>(p->window());
        (graphiques ? f->btnexportgraphiques : f->btnexportcsv)->click();
        return chemin;
    }
    QTemporaryDir dossier;
};

TEST_F(ExportAnalyseTest, PointsAndResultsToCsv) {
    // demarre runs an experiment, and its sweep every 50 g/l from 50 shows in the CSV header.
    demarre();
    ouvre([&](PageSubstrat* f) {
        QFile csv(exporte(f, "analyse.csv", false));
        // The dialog's title and filter are recorded in dialogues.appels.
        EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter les points"));
        EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Format CSV|*.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray octets = csv.readAll();
        // The CSV begins with the quoted window title and experiment, writes à as the single byte
        // 0xE0, ends lines with CR LF, and uses a dot for decimals among comma-separated fields,
        // as in 50,0.6.
        EXPECT_TRUE(octets.startsWith("\"Analyse des vitesses initiales\",\"Exp. 1 : Amylase"));
        EXPECT_TRUE(octets.contains("un point tous les 50 g/l \xE0 partir de 50 g/l"));
        EXPECT_TRUE(octets.contains("\r\n50,0.6"));
        EXPECT_TRUE(octets.contains(",\"Km (g/l)\",55,"));
    });
}

TEST_F(ExportAnalyseTest, PlotsToPngSvgAndPdf) {
    demarre();
    ouvre([&](PageSubstrat* f) {
        const QImage png(exporte(f, "analyse.png", true));
        EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter les graphiques"));
        ASSERT_FALSE(png.isNull());
        // The PNG is written at twice the plot widget's size.
        EXPECT_EQ(png.size(), f->zone->size() * 2);
        const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(sortie);
        png.save(sortie + QStringLiteral("/export-analyse.png"));

        QFile svg(exporte(f, "analyse.svg", true));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray s = svg.readAll();
        EXPECT_TRUE(s.contains("Lineweaver-Burk"));
        // The SVG holds no embedded raster image.
        EXPECT_FALSE(s.contains("<image"));

        const QString pdf = exporte(f, "analyse.pdf", true);
        // Without the PDF tools the rest of the test is skipped; the PNG and SVG checks have
        // already run by then.
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        const QString texte = test::textepdf(pdf);
        // Every plot's title and both axis titles with their units, as drawn.
        for (const char* t : {"Michaelis-Menten : v = f(S)", "Lineweaver-Burk : 1/v = f(1/S)",
                              "Eadie-Hofstee : v = f(v/S)", "Hanes-Woolf : S/v = f(S)", "S (g/l)",
                              "v (g/l/s)", "1/S (l/g)", "1/v (s·l/g)", "v/S (1/s)", "S/v (s)"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
        // The PDF must hold no raster images.
        EXPECT_TRUE(test::resolutionsimages(pdf).empty());
    });
}

} // namespace
} // namespace orvane
