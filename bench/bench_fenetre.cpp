// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogues.h"
#include "platform/horloge.h"
#include "printing/documentrapport.h"
#include "printing/ecriturerapport.h"
#include "windows/bufferimpression.h"
#include "windows/fenetreanalyse.h"
#include "windows/fprinc800.h"
#include "windows/pagesubstrat.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace orvane {
namespace {

class DialoguesMuets : public Dialogues {
  public:
    ReponseMessage message(const QString&, const QString&, BoutonsMessage) override {
        return ReponseMessage::non;
    }
    std::optional<QString> fichierouvrir(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> fichierenregistrer(const QString&, const QString&,
                                              const QString&) override {
        return std::nullopt;
    }
    ChoixCouleur couleur(QColor) override { return {}; }
    bool configurerimprimante(QPrinter&) override { return false; }
};

struct Banc {
    Banc() : fenetre(*programme, dialogues, horloge) {
        fenetre.chargement();
        fenetre.show();
        QCoreApplication::processEvents();
    }
    // Ten substrate sweeps: ten curves of 601 samples.
    void dixcourbes() {
        fenetre.menus().mnuvisubstrat->trigger();
        for (int k = 0; k < 10; ++k)
            fenetre.controles().btnstart->click();
    }
    std::unique_ptr<Programme> programme = std::make_unique<Programme>();
    DialoguesMuets dialogues;
    HorlogeSysteme horloge;
    Fprinc800 fenetre;
};

// Wall time of a whole "Très rapide" run: 362 ticks of 1 ms, so 0.362 s at best.
void BM_veryFastRunWallTime(benchmark::State& state) {
    Banc banc;
    banc.fenetre.menus().mnurapide2->trigger();
    for (auto _ : state) {
        banc.programme->mesures.numexp = -1;
        QEventLoop boucle;
        QObject::connect(&banc.fenetre.moteur(), &MoteurRun::runtermine, &boucle,
                         &QEventLoop::quit);
        banc.fenetre.controles().btnstart->click();
        boucle.exec();
    }
}
BENCHMARK(BM_veryFastRunWallTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A press at "Instantané": 361 samples computed, the curve drawn and shown on screen.
void BM_instantaneousRunWithRedraw(benchmark::State& state) {
    Banc banc;
    for (auto _ : state) {
        banc.programme->mesures.numexp = -1;
        banc.fenetre.controles().btnstart->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_instantaneousRunWithRedraw)->Unit(benchmark::kMicrosecond);

// The pieces of the above: the graph rebuilt from the store, and the screen update.
void BM_redrawOneCurve(benchmark::State& state) {
    Banc banc;
    banc.fenetre.controles().btnstart->click();
    for (auto _ : state)
        banc.fenetre.cadregraphique()->redessine();
}
BENCHMARK(BM_redrawOneCurve)->Unit(benchmark::kMicrosecond);

void BM_redrawEmptyGraph(benchmark::State& state) {
    Banc banc;
    for (auto _ : state)
        banc.fenetre.cadregraphique()->redessine();
}
BENCHMARK(BM_redrawEmptyGraph)->Unit(benchmark::kMicrosecond);

void BM_screenUpdateAfterRedraw(benchmark::State& state) {
    Banc banc;
    banc.fenetre.controles().btnstart->click();
    for (auto _ : state) {
        state.PauseTiming();
        banc.fenetre.cadregraphique()->redessine();
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_screenUpdateAfterRedraw)->Unit(benchmark::kMicrosecond);

// One press in the substrate sweep: 601 points, each with Km/Vm and a drawing step.
void BM_substrateSweepWithDrawing(benchmark::State& state) {
    Banc banc;
    banc.fenetre.menus().mnuvisubstrat->trigger();
    for (auto _ : state) {
        banc.programme->mesures.numexp = -1;
        banc.fenetre.controles().btnstart->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_substrateSweepWithDrawing)->Unit(benchmark::kMicrosecond);

// The full redraw of ten 601-sample curves, shown on screen.
void BM_redrawTenFullCurves(benchmark::State& state) {
    Banc banc;
    banc.dixcourbes();
    for (auto _ : state) {
        banc.fenetre.cadregraphique()->redessine();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_redrawTenFullCurves)->Unit(benchmark::kMicrosecond);

// The same redraw as a click on a bound button asks for it, the range changing at each click
// (the upper x bound lowered, then raised back): nothing drawn before can be reused.
void BM_boundClickTenFullCurves(benchmark::State& state) {
    Banc banc;
    banc.dixcourbes();
    const CadreGraphique& cadre = *banc.fenetre.cadregraphique();
    bool baisse = false;
    for (auto _ : state) {
        baisse = !baisse;
        (baisse ? cadre.btnmaxmoinstemps : cadre.btnmaxplustemps)->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_boundClickTenFullCurves)->Unit(benchmark::kMicrosecond);

// The same on a window twice its start-up size: the graph drawn with four times the pixels.
void BM_redrawTenFullCurvesAtTwiceTheScale(benchmark::State& state) {
    Banc banc;
    banc.dixcourbes();
    // The menu bar's font grows with the window, and its height a little faster: the window
    // takes the few more rows that leaves the contents.
    const QSize taille = banc.fenetre.size();
    banc.fenetre.resize(taille * 2);
    QCoreApplication::processEvents();
    for (int essai = 0; essai < 4 && banc.fenetre.echelle().echelle() < 2; ++essai) {
        const double manque = 2 - banc.fenetre.echelle().echelle();
        banc.fenetre.resize(banc.fenetre.width(),
                            banc.fenetre.height() + int(std::ceil(manque * taille.height())));
        QCoreApplication::processEvents();
    }
    if (banc.fenetre.echelle().echelle() < 1.99)
        state.SkipWithError("the window did not grow to twice its size");
    for (auto _ : state) {
        banc.fenetre.cadregraphique()->redessine();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_redrawTenFullCurvesAtTwiceTheScale)->Unit(benchmark::kMicrosecond);

// Opening the graph print page with ten full curves: built, laid out, drawn and shown.
void BM_openPrintPageTenFullCurves(benchmark::State& state) {
    Banc banc;
    banc.dixcourbes();
    const TraitementGraphique& g = banc.fenetre.cadregraphique()->graphique();
    for (auto _ : state) {
        Bufferimpression page(banc.programme->mesures,
                              banc.fenetre.cadregraphique()->etat().couleurcourbe, g.pasx(),
                              g.pasy(), {}, &banc.fenetre);
        page.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_openPrintPageTenFullCurves)->Unit(benchmark::kMillisecond);

// What the main window still does once the splash has closed: the rest of its loading, its
// showing and its first paint; prepared behind the splash as the program does (1) or not (0).
// After the first iteration the toolkit's glyph and style caches are warm, as at start-up they
// are not: bench/demarrage.sh measures the program itself.
void BM_mainWindowAfterTheSplash(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto programme = std::make_unique<Programme>();
        DialoguesMuets dialogues;
        HorlogeSysteme horloge;
        Fprinc800 fenetre(*programme, dialogues, horloge);
        fenetre.chargement([&] {
            if (state.range(0))
                fenetre.prepareaffichage();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        });
        fenetre.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        fenetre.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_mainWindowAfterTheSplash)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// "Compte rendu..." of ten substrate sweeps with two analyses (the last sweep's and the
// first's) and the tables at one sample in ten: the content gathered, then the PDF (0) or the
// OpenDocument text (1) written in memory; (2) is the .odt's document alone, its pictures drawn
// and encoded at print resolution, not yet written out and zipped.
void BM_reportOfTenExperimentsAndTwoAnalyses(benchmark::State& state) {
    Banc banc;
    banc.dixcourbes();
    CommandesRapport& rapport = banc.fenetre.rapport();
    {
        FenetreAnalyse analyse(banc.programme->mesures, banc.dialogues, &banc.fenetre);
        rapport.analyses().retiens(*analyse.substrat->section());
        analyse.substrat->donnees->cboexperience->setCurrentIndex(0);
        SectionRapport premiere = *analyse.substrat->section();
        premiere.titre = QStringLiteral("Substrat, expérience 1");
        rapport.analyses().retiens(premiere);
    }
    ChoixRapport choix;
    choix.titre = QStringLiteral("Km de l'amylase");
    choix.date = QDate(2026, 12, 14);
    for (int k = 0; k < nbexperiences; ++k)
        choix.experiences.push_back(k);
    choix.donnees = DonneesRapport::unsurdix;
    for (auto _ : state) {
        const ContenuRapport c = rapport.contenu(choix);
        if (state.range(0) == 2) {
            benchmark::DoNotOptimize(documentrapport(c, FormeDessins::images).get());
            continue;
        }
        const QByteArray octets = state.range(0) == 1 ? rapportodt(c) : rapportpdf(c);
        benchmark::DoNotOptimize(octets.constData());
        state.counters["kB"] = double(octets.size()) / 1024;
    }
}
BENCHMARK(BM_reportOfTenExperimentsAndTwoAnalyses)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace orvane
