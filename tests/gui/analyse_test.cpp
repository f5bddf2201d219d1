#include "model/catalogue.h"
#include "model/formats.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/pdf.h"
#include "support/verificationtextes.h"
#include "windows/fenetreanalyse.h"

#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace orvane {
namespace {

class AnalyseTest : public test::FenetreTest {
  protected:
    void survole(QWidget* w, QPointF ici) {
        QMouseEvent e(QEvent::MouseMove, ici, w->mapToGlobal(ici), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(w, &e);
    }
    void SetUp() override {
        FenetreTest::SetUp();
        m().mnuvisubstrat->trigger();
    }
    // Opens the window from its menu item, acts on it, and closes it.
    void ouvre(std::function<void(FenetreAnalyse*)> action) {
        bool vu = false;
        test::quand<FenetreAnalyse>([&](FenetreAnalyse* f) {
            vu = true;
            action(f);
            f->btnfermer->click();
        });
        m().mnuanalyse->trigger();
        EXPECT_TRUE(vu);
    }
    void sauvefenetre(FenetreAnalyse* f, const QString& nom) {
        QCoreApplication::processEvents();
        test::sauveimage(*f, nom);
    }
};

TEST_F(AnalyseTest, TheItemClosesTheGraphMenuOutsideTheModesChoice) {
    const QList<QAction*> items = m().mnurepresentation->actions();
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
    EXPECT_EQ(m().mnuanalyse->actionGroup(), nullptr);
    // Opening it changes neither the mode nor its check mark.
    // With no sweep to take, the typed points are chosen and the table takes the keys.
    ouvre([](FenetreAnalyse* f) {
        EXPECT_TRUE(f->optsaisie->isChecked());
        EXPECT_FALSE(f->optexperience->isEnabled());
        EXPECT_FALSE(f->spnpas->isEnabled());
        EXPECT_FALSE(f->spndebut->isEnabled());
        EXPECT_EQ(f->focusWidget(), f->tblpoints);
    });
    EXPECT_TRUE(m().mnuvisubstrat->isChecked());
    EXPECT_EQ(mesures().moderepresentation, 4);
}

TEST_F(AnalyseTest, ASweepIsAnalysedAsTubesEveryFiftyGramsPerLitre) {
    demarre();
    c().cboenzyme->setCurrentIndex(pepsine); // acts on nothing here: a flat zero line
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Analyse des vitesses initiales"));
        ASSERT_EQ(f->cboexperience->count(), 2);
        EXPECT_TRUE(f->cboexperience->itemText(0).startsWith(QStringLiteral("Exp. 1 : Amylase (")));
        EXPECT_EQ(f->cboexperience->currentIndex(), 1); // the last one
        EXPECT_EQ(f->focusWidget(), f->cboexperience);
        EXPECT_TRUE(f->spnpas->isEnabled());
        EXPECT_TRUE(f->lblkm->text().contains(QStringLiteral("Aucune vitesse n'est positive")));
        EXPECT_TRUE(f->lblvm->text().isEmpty());
        f->cboexperience->setCurrentIndex(0);
        EXPECT_EQ(f->analyse().points.size(), 12u);
        EXPECT_EQ(f->analyse().points.front().s, 50);
        EXPECT_TRUE(f->lblkm->text().startsWith(QStringLiteral("Km = 55,000")))
            << f->lblkm->text().toStdString();
        EXPECT_TRUE(f->lblvm->text().startsWith(QStringLiteral("Vm = 1,3")));
        EXPECT_EQ(f->lblkmlineaire[0]->text(), QStringLiteral("55,00"));
        EXPECT_EQ(f->lblretenus->text(), QStringLiteral("12 points retenus."));
        f->spndebut->setValue(0);
        EXPECT_EQ(f->lblretenus->text(),
                  QStringLiteral("12 points retenus. 1 point écarté : substrat ou vitesse nul ou "
                                 "négatif."));
        f->spnpas->setValue(1);
        EXPECT_EQ(f->analyse().points.size(), 601u);
        sauvefenetre(f, QStringLiteral("analyse-balayage"));
    });
}

TEST_F(AnalyseTest, WithNoiseTheFitShowsItsUncertaintyAndEveryTextFits) {
    p->reglages.simulealea = -1;
    p->reglages.amplitudealea = 0.10f;
    demarre();
    c().cboenzyme->setCurrentIndex(threoninedesaminase);
    c().cbosubstrat->setCurrentIndex(threonine);
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        for (int choix : {0, 1}) {
            f->cboexperience->setCurrentIndex(choix);
            QCoreApplication::processEvents();
            EXPECT_EQ(test::textescoupes(*f), QStringList()) << "cut-off texts";
            EXPECT_EQ(test::controlessansnom(*f), QStringList()) << "controls without a name";
            sauvefenetre(f, QStringLiteral("analyse-bruit-%1").arg(choix));
        }
        EXPECT_TRUE(f->lblnh->text().startsWith(QStringLiteral("nH = 3,")))
            << f->lblnh->text().toStdString();
        EXPECT_TRUE(f->lblvmhill->text().contains(QStringLiteral("sigmoïde")));
        f->optsaisie->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(test::textescoupes(*f), QStringList()) << "cut-off texts, typed points";
        EXPECT_EQ(test::controlessansnom(*f), QStringList());
        EXPECT_TRUE(f->lblkm->text().startsWith(QStringLiteral("Trop peu de points")));
    });
}

TEST_F(AnalyseTest, PastedSpreadsheetRowsWithDecimalCommas) {
    ouvre([&](FenetreAnalyse* f) {
        EXPECT_FALSE(f->optexperience->isEnabled()); // nothing swept yet
        EXPECT_TRUE(f->optsaisie->isChecked());
        f->colle(QStringLiteral("S\tv\n10\t0,2\n20\t0,333\n40\t0,5\n80\t0,667\n0\t-0,01\n"));
        EXPECT_EQ(f->tblpoints->item(0, 0)->text(), QStringLiteral("10"));
        EXPECT_EQ(f->tblpoints->item(1, 1)->text(), QStringLiteral("0,333"));
        EXPECT_EQ(f->analyse().points.size(), 5u);
        EXPECT_EQ(f->analyse().retenus.ecartes, 1);
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 point écarté")));
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 ligne collée")));
        EXPECT_TRUE(f->lblkm->text().startsWith(QStringLiteral("Km = 40,")))
            << f->lblkm->text().toStdString();
        // A cell typed by hand, with a comma; then a row that is not two numbers.
        f->tblpoints->setItem(5, 0, new QTableWidgetItem(QStringLiteral("160")));
        f->tblpoints->setItem(5, 1, new QTableWidgetItem(QStringLiteral("0,8")));
        EXPECT_EQ(f->analyse().points.size(), 6u);
        f->tblpoints->setItem(6, 0, new QTableWidgetItem(QStringLiteral("320")));
        EXPECT_TRUE(f->lblretenus->text().contains(QStringLiteral("1 ligne du tableau")));
        f->btnvider->click();
        EXPECT_TRUE(f->analyse().points.empty());
        EXPECT_TRUE(f->lblkm->text().startsWith(QStringLiteral("Trop peu de points")));
    });
}

TEST_F(AnalyseTest, HoveringAPointShowsItsValues) {
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        QCoreApplication::processEvents();
        ZoneAnalyse* z = f->zone;
        for (int t = 0; t < nbtraces; ++t) {
            const QPointF ici = z->position({t, 1});
            survole(z, ici + QPointF(2, -1));
            const PointVitesse pt = f->analyse().retenus.points[1];
            EXPECT_EQ(f->lblpoint->text(), textepoint(TypeTrace(t), pt, localeaffichage()));
        }
        EXPECT_TRUE(f->lblpoint->text().contains(QStringLiteral("; S/v = ")));
        survole(z, QPointF(3, 3));
        EXPECT_TRUE(f->lblpoint->text().isEmpty());
    });
}

class ExportAnalyseTest : public AnalyseTest {
  protected:
    QString exporte(FenetreAnalyse* f, const char* nom, bool graphiques) {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        dialogues.fichiers.push_back(chemin);
        (graphiques ? f->btnexportgraphiques : f->btnexportcsv)->click();
        return chemin;
    }
    QTemporaryDir dossier;
};

TEST_F(ExportAnalyseTest, PointsAndResultsToCsv) {
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        QFile csv(exporte(f, "analyse.csv", false));
        EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter les points"));
        EXPECT_EQ(dialogues.appels.back().filtre, QStringLiteral("Format CSV|*.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray octets = csv.readAll();
        EXPECT_TRUE(octets.startsWith("\"Analyse des vitesses initiales\",\"Exp. 1 : Amylase"));
        EXPECT_TRUE(octets.contains("un point tous les 50 g/l \xE0 partir de 50 g/l"));
        EXPECT_TRUE(octets.contains("\r\n50,0.6"));
        EXPECT_TRUE(octets.contains(",\"Km (g/l)\",55,"));
    });
}

TEST_F(ExportAnalyseTest, PlotsToPngSvgAndPdf) {
    demarre();
    ouvre([&](FenetreAnalyse* f) {
        const QImage png(exporte(f, "analyse.png", true));
        EXPECT_EQ(dialogues.appels.back().titre, QStringLiteral("Exporter les graphiques"));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), f->zone->size() * 2);
        const QString sortie = qEnvironmentVariable("ORVANE_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(sortie);
        png.save(sortie + QStringLiteral("/export-analyse.png"));

        QFile svg(exporte(f, "analyse.svg", true));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray s = svg.readAll();
        EXPECT_TRUE(s.contains("Lineweaver-Burk"));
        EXPECT_FALSE(s.contains("<image"));

        const QString pdf = exporte(f, "analyse.pdf", true);
        if (const auto absents = test::outilspdfabsents())
            GTEST_SKIP() << absents->toStdString();
        const QString texte = test::textepdf(pdf);
        // Every plot's title and both axis titles with their units, as drawn.
        for (const char* t : {"Michaelis-Menten : v = f(S)", "Lineweaver-Burk : 1/v = f(1/S)",
                              "Eadie-Hofstee : v = f(v/S)", "Hanes-Woolf : S/v = f(S)", "S (g/l)",
                              "v (g/l/s)", "1/S (l/g)", "1/v (s·l/g)", "v/S (1/s)", "S/v (s)"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(test::resolutionsimages(pdf).empty());
    });
}

} // namespace
} // namespace orvane
