// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/parametres.h"

#include "model/catalogue.h"
#include "model/formats.h"
#include "runner/textestraduits.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <array>
#include <functional>

namespace orvane {

namespace {

// Calls `gestion(position, change)`: Change for a committed or programmatic position (also at
// the end of a drag), Scroll while the thumb is held.
template <typename Gestion> void relie(QSlider* curseur, QObject* contexte, Gestion gestion) {
    // While the thumb is held, isSliderDown is true and moves pass change as false; a click, a key
    // press or a programmatic value passes true.
    QObject::connect(curseur, &QSlider::valueChanged, contexte,
                     [curseur, gestion](int v) { gestion(v, !curseur->isSliderDown()); });
    // On release the final position is sent again as a change, because the drag's valueChanged
    // calls sent it only as a scroll.
    QObject::connect(curseur, &QSlider::sliderReleased, contexte,
                     [curseur, gestion] { gestion(curseur->value(), true); });
}

// The full list of sliders, so that the constructor binds each one to the engine.
constexpr std::array<Curseur, nbcurseurs> tous{Curseur::temperature, Curseur::ph, Curseur::enzyme,
                                               Curseur::substrat, Curseur::autremol};

} // namespace

Parametres::Parametres(MoteurRun& moteur, const ControlesPrincipaux& c, QObject* parent)
    : QObject(parent), moteur_(moteur), c_(c) {
    for (Curseur k : tous)
        relie(curseur(k), this, [this, k](int v, bool change) {
            // montre_ is set while the controls are being written from the engine's conditions, so
            // those writes are not sent back to the engine as user moves.
            if (!montre_)
                moteur_.bougecurseur(k, v, change);
        });
    // Binds a list so that a user's choice reaches the engine, while an index set by montrelistes
    // is not sent back to it.
    const auto relieliste = [this](QComboBox* liste, std::function<void(int)> choisit) {
        connect(liste, &QComboBox::currentIndexChanged, this,
                [this, choisit = std::move(choisit)](int i) {
                    if (!montre_)
                        choisit(i);
                });
    };
    relieliste(c.cboenzyme, [this](int i) { moteur_.choisitenzyme(i); });
    relieliste(c.cbosubstrat, [this](int i) { moteur_.choisitsubstrat(i); });
    relieliste(c.cboautremol, [this](int i) { moteur_.choisitautremol(i); });
    relieliste(c.cbocreerautre, [this](int i) { moteur_.choisitinhibiteurcree(i); });
    // The custom inhibitors' names written into their list are the engine's names.
    connect(c.cbocreerautre->model(), &QAbstractItemModel::dataChanged, this, [this] {
        // textefrancais sends catalogue names in French and typed names as typed. The guard also
        // covers renames made by montrelistes and retraduit, which change this model.
        if (!montre_)
            moteur_.nommeinhibiteurscrees(textefrancais(c_.cbocreerautre, inhibiteurnoncompetitif),
                                          textefrancais(c_.cbocreerautre, inhibiteurcompetitif));
    });
    connect(&moteur, &MoteurRun::curseurchange, this, &Parametres::montrecurseur);
    connect(&moteur, &MoteurRun::listeschangees, this, &Parametres::montrelistes);
}

// Curseur::autremol falls through to the return below the switch, which gives the other-molecule
// slider.
QSlider* Parametres::curseur(Curseur c) const {
    switch (c) {
    case Curseur::temperature:
        return c_.hscrtemperature;
    case Curseur::ph:
        return c_.hscrph;
    case Curseur::enzyme:
        return c_.hscrenzyme;
    case Curseur::substrat:
        return c_.hscsubstrat;
    case Curseur::autremol:
        break;
    }
    return c_.sldautremol;
}

void Parametres::montrecurseur(Curseur c) {
    const int position = moteur_.conditions().curseurs[c];
    // setValue emits valueChanged; montre_ keeps that echo from going back to the engine as a
    // move.
    montre_ = true;
    curseur(c)->setValue(position);
    montre_ = false;
    const QString entier = QString::number(position);
    switch (c) {
    case Curseur::temperature:
        c_.lbltemperature->setText(entier);
        return;
    case Curseur::ph: {
        // The pH position is in tenths, formatted by textedecimal: position 72 gives 7.2.
        const QString texte = textedecimal(position / 10.0);
        c_.lblph->setText(texte);
        c_.hscrph->setToolTip(texte);
        return;
    }
    case Curseur::enzyme:
        c_.lblenzyme->setText(entier);
        c_.hscrenzyme->setToolTip(entier);
        return;
    case Curseur::substrat:
        c_.lblsubstrat->setText(entier);
        // The substrate value also goes to the in-progress substrate read-out.
        c_.lblIPinterpolee->setText(entier);
        return;
    case Curseur::autremol:
        c_.lblautremol->setText(entier);
        return;
    }
}

void Parametres::montrelistes() {
    const Conditions& k = moteur_.conditions();
    const bool threonineliste =
        moteur_.programme().mesures.moderepresentation == ModeRepresentation::vitessesubstrat;
    montre_ = true;
    QComboBox* substrats = c_.cbosubstrat;
    // Thréonine is appended only in the rate-versus-substrate mode, and only while the list is too
    // short to hold its index, so repeated calls add it just once. It is added before the indexes
    // are set, so k.substrat can select it.
    if (threonineliste && substrats->count() <= threonine)
        ajouteentree(substrats, QString::fromUtf8(textessubstrats[threonine]));
    c_.cboenzyme->setCurrentIndex(k.enzyme);
    substrats->setCurrentIndex(k.substrat);
    c_.cboautremol->setCurrentIndex(k.autremol);
    c_.cbocreerautre->setCurrentIndex(k.inhibiteurcree);
    // The engine has already moved the selection off "Thréonine".
    if (!threonineliste && threopossible_)
        substrats->removeItem(threonine);
    threopossible_ = threonineliste;
    // The inhibitors' names are typed in the settings dialog, shown as typed; only the names
    // they start with are the program's, shown in the interface's language.
    const Conditions depart;
    for (int i = inhibiteurnoncompetitif; i <= inhibiteurcompetitif; ++i) {
        const QString& nom = k.textesinhibiteurscrees[size_t(i)];
        nommeentree(c_.cbocreerautre, i, nom, nom == depart.textesinhibiteurscrees[size_t(i)]);
    }
    montre_ = false;
}

void Parametres::retraduit() {
    // Renaming entries changes the list models and would fire the custom inhibitors' dataChanged
    // handler; montre_ keeps the names from being sent to the engine again.
    montre_ = true;
    for (QComboBox* liste : {c_.cboenzyme, c_.cbosubstrat, c_.cboautremol, c_.cbocreerautre})
        retraduitentrees(liste);
    montre_ = false;
}

} // namespace orvane
