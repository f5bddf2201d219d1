// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tracesbalayages.h"
#include "model/formats.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/commandesrapport.h"
#include "windows/fenetreanalyse.h"
#include "windows/pageenzyme.h"
#include "windows/pageph.h"
#include "windows/pagesubstrat.h"
#include "windows/pagetemperature.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace orvane {
namespace {

// The sweep pages of the analysis window, opened from the graph menu as a user would.
class BalayagesTest : public test::FenetreTest {
  protected:
    // Chooses a sweep mode, runs one sweep unless told otherwise, and opens the window.
    void ouvre(QAction* mode, bool balaye, std::function<void(FenetreAnalyse*)> action) {
        choisitmode(mode);
        if (balaye)
            demarre();
        ouvreanalyse(action);
    }
    void survole(QWidget* w, QPointF ici) {
        QMouseEvent e(QEvent::MouseMove, ici, w->mapToGlobal(ici), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(w, &e);
    }
    void regarde(FenetreAnalyse* f, const QString& nom) {
        QCoreApplication::processEvents();
        test::sauveimage(*f, nom);
        EXPECT_EQ(test::textescoupes(*f), QStringList()) << "cut-off texts";
        EXPECT_EQ(test::controlessansnom(*f), QStringList()) << "controls without a name";
    }
    QTemporaryDir dossier;
};

// Each sweep mode opens the window on its own page, the student can switch pages, and the
// page takes the sweep just run, every point of it.
TEST_F(BalayagesTest, EachModeOpensItsPageOnItsSweep) {
    struct Cas {
        QAction* mode;
        const char* titre;
        size_t points;
        int traces;
    };
    const std::vector<Cas> cas{{m().mnuvitemperature, "Température", 91, 2},
                               {m().mnuviph, "pH", 141, 1},
                               {m().mnuvienzyme, "Enzyme", 11, 1},
                               {m().mnuvisubstrat, "Substrat", 0, 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        ouvre(c.mode, true, [&](FenetreAnalyse* f) {
            PageAnalyse* page = f->pagecourante();
            EXPECT_EQ(f->onglets->tabText(f->onglets->currentIndex()), QString::fromUtf8(c.titre));
            EXPECT_EQ(f->focusWidget(), page->premiercontrole());
            if (auto* b = qobject_cast<PageBalayage*>(page)) {
                EXPECT_TRUE(b->donnees->optexperience->isChecked());
                EXPECT_EQ(b->lblpoints->text(), QStringLiteral("%1 points.").arg(c.points));
                EXPECT_EQ(int(b->zone->traces().size()), c.traces);
            }
            // Another page comes to the front on its tab.
            f->onglets->setCurrentWidget(f->enzyme == page ? static_cast<QWidget*>(f->ph)
                                                           : f->enzyme);
            EXPECT_NE(f->pagecourante(), page);
        });
    }
}

TEST_F(BalayagesTest, TemperaturePageShowsTheOptimumAndTheArrheniusLine) {
    ouvre(m().mnuvitemperature, true, [&](FenetreAnalyse* f) {
        PageTemperature* t = f->temperature;
        const AnalyseTemperature& a = t->analyse();
        ASSERT_EQ(a.pic.etat, EtatAjustement::reussi);
        // Amylase at pH 7: the model's profile peaks at 42 degrees C, a top flatter than the
        // peak's misfit, given as the stretch that holds it.
        EXPECT_NEAR(a.pic.pic.debut, 42, 1);
        ASSERT_TRUE(a.pic.plat);
        EXPECT_LT(a.pic.plat->debut, 42);
        EXPECT_GT(a.pic.plat->fin, 42);
        EXPECT_TRUE(t->lbloptimum->text().startsWith(
            QStringLiteral("Optimum : sommet trop plat pour être situé ; activité à moins de deux "
                           "écarts-types du maximum de 4")));
        EXPECT_TRUE(t->lblea->text().startsWith(QStringLiteral("Ea : ")));
        EXPECT_TRUE(t->lblea->text().contains(QStringLiteral(" kJ/mol")));
        EXPECT_TRUE(t->lblq10->text().startsWith(QStringLiteral("Q10 : 2,")));
        // The range found alone shows in the boxes.
        EXPECT_EQ(t->spnarrheniusde->value(), int(a.arrhenius.tbas));
        EXPECT_EQ(t->spnarrheniusa->value(), int(a.arrhenius.thaut));
        regarde(f, QStringLiteral("analyse-temperature"));

        // The student narrows the range: the line takes those degrees only, and the plot marks
        // them; the default comes back on its button.
        t->spnarrheniusde->setValue(25);
        t->spnarrheniusa->setValue(30);
        EXPECT_EQ(t->analyse().arrhenius.utilises.size(), 6u);
        EXPECT_EQ(t->analyse().arrhenius.tbas, 25);
        EXPECT_EQ(t->zone->traces()[1].points.size(), 6u);
        EXPECT_FALSE(t->zone->traces()[1].pointsecartes.empty());
        EXPECT_TRUE(t->lblplage->text().contains(QStringLiteral("de 25 à 30 °C : 6 points")));
        t->btnplagedefaut->click();
        EXPECT_EQ(t->analyse().arrhenius.tbas, a.arrhenius.tbas);
        EXPECT_EQ(t->spnarrheniusde->value(), int(a.arrhenius.tbas));

        // Hovering a point of the Arrhenius line reads its temperature and velocity.
        QCoreApplication::processEvents();
        const QPointF ici = t->zone->position({1, 0});
        survole(t->zone, ici + QPointF(1, 1));
        const PointBalayage premier =
            t->analyse().points[size_t(t->analyse().arrhenius.utilises[0])];
        EXPECT_EQ(t->lblpoint->text(), textepointbalayage(ModeRepresentation::vitessetemperature,
                                                          premier, localeaffichage()));
        EXPECT_TRUE(t->lblpoint->text().startsWith(QStringLiteral("T = ")));

        // Tubes every 5 degrees from 0: 19 points.
        t->donnees->spnpas->setValue(5);
        EXPECT_EQ(t->analyse().points.size(), 19u);
        EXPECT_EQ(t->analyse().points[1].x, 5);
    });
}

TEST_F(BalayagesTest, PhPageShowsTheOptimumAndTheHalfActivityRange) {
    ouvre(m().mnuviph, true, [&](FenetreAnalyse* f) {
        PagePh* p = f->ph;
        ASSERT_EQ(p->analyse().pic.etat, EtatAjustement::reussi);
        ASSERT_TRUE(p->analyse().demiactivite);
        EXPECT_TRUE(p->lbloptimum->text().startsWith(QStringLiteral("pH optimal : ")));
        EXPECT_TRUE(p->lbldemiactivite->text().startsWith(
            QStringLiteral("Activité au-dessus de la moitié du maximum : de pH ")));
        // pH values step by tenths: every fifth tenth from pH 2.
        p->donnees->spndebut->setValue(2);
        p->donnees->spnpas->setValue(0.5);
        EXPECT_EQ(p->analyse().points.size(), 25u);
        EXPECT_EQ(p->analyse().points[1].x, 2.5);
        regarde(f, QStringLiteral("analyse-ph"));
    });
}

// Points typed or pasted from a spreadsheet, without any sweep shown: an offset line is not
// proportional, and the page says why.
TEST_F(BalayagesTest, EnzymePageJudgesTypedPoints) {
    ouvre(m().mnuvienzyme, false, [&](FenetreAnalyse* f) {
        PageEnzyme* e = f->enzyme;
        EXPECT_FALSE(e->donnees->optexperience->isEnabled());
        EXPECT_TRUE(e->donnees->optsaisie->isChecked());
        EXPECT_EQ(f->focusWidget(), static_cast<QWidget*>(e->donnees->tblpoints));
        e->donnees->colle(
            QStringLiteral("Enzyme\tVitesse\n0\t0,01\n1\t0,12\n2\t0,27\n3\t0,39\n4\t0,52\n"
                           "5\t0,66\n6\t0,78\n7\t0,93\n8\t1,05\n"));
        EXPECT_EQ(e->lblpoints->text(),
                  QStringLiteral("9 points. 1 ligne collée n'était pas deux nombres."));
        EXPECT_TRUE(e->analyse().proportionnelle());
        EXPECT_TRUE(e->lblverdict->text().startsWith(
            QStringLiteral("Vitesse compatible avec une proportionnalité")));
        regarde(f, QStringLiteral("analyse-enzyme"));
        e->donnees->btnvider->click();
        e->donnees->colle(QStringLiteral("0\t0\n1\t0\n2\t0,08\n3\t0,21\n4\t0,33\n5\t0,46\n6\t0,59\n"
                                         "7\t0,71\n8\t0,84\n9\t0,97\n10\t1,1\n"));
        EXPECT_FALSE(e->analyse().proportionnelle());
        EXPECT_TRUE(
            e->lblverdict->text().startsWith(QStringLiteral("Vitesse non proportionnelle")));
        EXPECT_TRUE(e->lblverdict->text().contains(QStringLiteral("ne contient pas 0")));
        regarde(f, QStringLiteral("analyse-enzyme-non-proportionnelle"));
    });
}

// The report keeps what the pages the student opened showed when the window closed: the
// temperature page's lines, not the pH page, never brought to the front.
TEST_F(BalayagesTest, TheReportKeepsTheOpenedPagesResults) {
    QStringList lignes;
    ouvre(m().mnuvitemperature, true, [&](FenetreAnalyse* f) {
        lignes << f->temperature->lbloptimum->text() << f->temperature->lblea->text();
    });
    const std::vector<SectionRapport>& sections = fenetre->rapport().analyses().sections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].titre, QStringLiteral("Température"));
    ASSERT_EQ(sections[0].blocs.size(), 2u);
    EXPECT_EQ(sections[0].blocs[0].lignes.value(1), QStringLiteral("91 points."));
    for (const QString& l : lignes)
        EXPECT_TRUE(sections[0].blocs[1].lignes.contains(l)) << l.toStdString();
    EXPECT_TRUE(sections[0].traces.dessine);
}

TEST_F(BalayagesTest, ExportsThePageInFront) {
    ouvre(m().mnuvitemperature, true, [&](FenetreAnalyse* f) {
        const QString chemin = dossier.filePath(QStringLiteral("temperature.csv"));
        dialogues.fichiers.push_back(chemin);
        f->btnexportcsv->click();
        QFile csv(chemin);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray o = csv.readAll();
        EXPECT_TRUE(o.startsWith("\"Analyse d'un balayage de temp\xE9rature\",\"Exp. 1 : Amylase"));
        EXPECT_TRUE(o.contains(",\"Ea (kJ/mol)\","));
        // Amylase's top (1.58 at 42 degrees, 1.55 at 43) is flatter than the peak's misfit: the
        // file gives the stretch around it, as the page does.
        EXPECT_TRUE(o.contains(",\"Sommet plat, d\xE9"
                               "but (\xB0"
                               "C)\",40."));
        EXPECT_TRUE(o.contains(",\"Sommet plat, fin (\xB0"
                               "C)\",45."));

        const QString image = dossier.filePath(QStringLiteral("temperature.png"));
        dialogues.fichiers.push_back(image);
        f->btnexportgraphiques->click();
        const QImage png(image);
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), f->temperature->zone->size() * 2);
    });
}

} // namespace
} // namespace orvane
