// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/controleurrun.h"

#include "model/formats.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace orvane {

QString messagelimite() {
    return QCoreApplication::translate("controleurrun",
                                       "Le logiciel ne peut afficher plus de 10 expériences.");
}

ControleurRun::ControleurRun(MoteurRun& moteur, const ControlesPrincipaux& c,
                             TraitementGraphique& graphique, Dialogues& dialogues, QObject* parent)
    : QObject(parent), moteur_(moteur), c_(c), graphique_(graphique), dialogues_(dialogues) {
    // The click only goes to the engine; the caption, the substrate slider and the menus change
    // later, when the engine reports runcommence or runtermine.
    connect(c.btnstart, &QPushButton::clicked, this, &ControleurRun::presse);
    for (QAction* vitesse : vitesses())
        connect(vitesse, &QAction::triggered, this, &ControleurRun::traitetemps);
    connect(&moteur, &MoteurRun::vitessechangee, this, &ControleurRun::montrevitesse);
    connect(&moteur, &MoteurRun::runcommence, this, &ControleurRun::entreenmarche);
    connect(&moteur, &MoteurRun::runtermine, this, &ControleurRun::arrete);
    // k counts experiments from 0, while the read-out counts them from 1: k = 2 shows "3".
    connect(&moteur, &MoteurRun::experiencecommencee, this,
            [this](int k) { c_.lblnumexp->setText(QString::number(k + 1)); });
    connect(&moteur, &MoteurRun::echantillonmesure, this, &ControleurRun::montreechantillon);
    connect(&moteur, &MoteurRun::experiencecalculee, this, [this] { graphique_.tracecourbes(); });
    // Sets the caption once at construction, before the engine has sent any run signal.
    retraduit();
}

void ControleurRun::retraduit() {
    c_.btnstart->setText(moteur_.enmarche() ? tr("A&rrêter") : tr("&Démarrer"));
}

// In the order of the engine's speeds.
std::array<QAction*, nbvitesses> ControleurRun::vitesses() const {
    return {c_.mnutempsreel, c_.mnurapide1, c_.mnurapide2, c_.mnuinstantane};
}

void ControleurRun::presse() {
    // The engine chooses the outcome from the state of the numeric values item. Only its two
    // refusals need a message here; the other outcomes show through the engine's signals.
    switch (moteur_.presse(c_.mnuvaleurs->isChecked())) {
    case IssuePresse::limite:
        dialogues_.message(messagelimite(), QStringLiteral("Orvane"));
        return;
    case IssuePresse::vuevaleurs:
        dialogues_.message(tr("Sélectionner substrat=f(temps) dans le menu Graphique"));
        return;
    case IssuePresse::demarre:
    case IssuePresse::arrete:
    case IssuePresse::instantane:
    case IssuePresse::balaye:
        return;
    }
}

// The last checked item wins; exactly one is checked.
void ControleurRun::traitetemps() {
    const auto items = vitesses();
    // The index v of an item in vitesses is cast straight to Vitesse, so the array must stay in
    // the order of the engine's speeds.
    for (size_t v = 0; v < items.size(); ++v)
        if (items[v]->isChecked())
            moteur_.choisitvitesse(Vitesse(v));
}

void ControleurRun::montrevitesse() {
    // Indexes the items by the engine's speed value, which is the reverse of the cast in
    // traitetemps.
    vitesses()[size_t(moteur_.conditions().vitesse)]->setChecked(true);
}

void ControleurRun::entreenmarche() {
    // The initial substrate slider stays locked while a run lasts, and arrete unlocks it.
    c_.hscsubstrat->setEnabled(false);
    retraduit();
    // The window may leave menusautorises unset; it is called only when it has a target.
    if (menusautorises)
        menusautorises(false);
}

void ControleurRun::arrete() {
    retraduit();
    c_.hscsubstrat->setEnabled(true);
    if (menusautorises)
        menusautorises(true);
}

void ControleurRun::montreechantillon(int i, int k) {
    // i is the sample's index and k the experiment's, both into tabvaleur; the read-outs are
    // updated before the point is plotted.
    c_.lbltemps->setText(textetempsecoule(moteur_.programme().run.temps));
    c_.lblIPinterpolee->setText(
        textesubstratencours(moteur_.programme().mesures.tabvaleur[size_t(i)][size_t(k)]));
    graphique_.tracepoint(i, k);
}

} // namespace orvane
