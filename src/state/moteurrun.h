// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/horloge.h"
#include "state/conditions.h"
#include "state/modes.h"
#include "state/programme.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace orvane {

// How the engine answered a press of the start button.
enum class IssuePresse {
    demarre,    // a timed run started
    arrete,     // a timed run stopped
    instantane, // a whole experiment computed at once
    balaye,     // a whole initial-velocity curve swept
    limite,     // refused: ten experiments are stored
    vuevaleurs, // refused: no sweep while the numeric values are the view
};

// The run engine: starts, ticks, stops and sweeps experiments over the conditions and the
// store of the program state, with the run timer from the clock. It reads no widget; the
// main window's controls are views of its conditions, told what changed by its signals.
class MoteurRun : public QObject {
    Q_OBJECT
  public:
    MoteurRun(Programme& p, const Horloge& horloge, QObject* parent = nullptr);
    ~MoteurRun() override;

    Programme& programme() { return p_; }
    const Conditions& conditions() const { return p_.conditions; }

    // A selection in the enzyme, substrate, other-molecule or custom inhibitor list.
    void choisitenzyme(int index);
    void choisitsubstrat(int index);
    void choisitautremol(int index);
    void choisitinhibiteurcree(int index);
    // The names of the custom inhibitor list's entries 1 (INC) and 2 (IC).
    void nommeinhibiteurscrees(const QString& inc, const QString& ic);

    // A slider moved by its user: `change` for a committed position (the end of a drag, a
    // click on the track, a key, a value set by a program), else the thumb is held (Scroll).
    // Only a committed temperature can denature the enzyme.
    void bougecurseur(Curseur c, int position, bool change);
    // A slider set by the program itself, as the sweeps and the reset do: nothing happens
    // when it already stands there.
    void positionne(Curseur c, int position);

    // Km and Vm from the current conditions and settings.
    void vmphtemp();

    // traitetemps: the speed and the run timer's interval that goes with it.
    void choisitvitesse(Vitesse v);
    int intervalle() const { return intervallechrono(p_.conditions.vitesse); }

    // The start button, in every mode; a sweep is refused while `vuevaleurs`.
    IssuePresse presse(bool vuevaleurs = false);
    // lancemesure: one tick of a timed run.
    void lancemesure();
    // The run timer is enabled: a timed run is in progress.
    bool enmarche() const { return actif_; }
    // The run timer really ticks (never at "Instantané").
    bool minuterieactive() const { return chrono_->actif(); }

    // reinitialisation's part in the state: temperature 37 and the sliders at their defaults.
    void reinitialise();
    // The mode change: the substrate list, the mode and its bounds, then clear all.
    void changemode(ModeRepresentation mode);
    // Clear all, and the data table's own clear, which keeps the curves' shown flags.
    void effacetout();
    void effacetableau();
    // Deletes the last experiment; false when there is none.
    bool effacederniere();

    // The labels a new experiment takes: enzyme, substrate, other molecule.
    QStringList etiquettes() const;

    // One sample, in days: a second, the time axis's unit, so that the elapsed time and the
    // axis tell one time.
    static constexpr double pasdetemps = 1.0 / 86400.0;

  signals:
    // A slider's position changed, by its user, a sweep or the reset.
    void curseurchange(Curseur c);
    // A list selection or the custom inhibitor's names changed.
    void listeschangees();
    void vitessechangee();
    // A timed run started; the run ended, was stopped or its start was refused.
    void runcommence();
    void runtermine();
    // Slot k was taken by a new experiment.
    void experiencecommencee(int k);
    // A tick wrote sample i of slot k.
    void echantillonmesure(int i, int k);
    // An instantaneous run wrote slot k whole.
    void experiencecalculee(int k);
    // A sweep wrote point i of slot k.
    void pointbalaye(int i, int k);
    // The store was emptied by a clear (`tout`: clear all) or a mode change.
    void efface(bool tout);
    void dernieresupprimee();
    // The mode changed (its clear came first).
    void modechange();

  private:
    void prepare();
    void gere(Curseur c, bool change);
    void testedenaturation();
    void activechrono(bool actif);
    void arrete();
    IssuePresse pressetemps();
    IssuePresse pressebalayage();
    void prendslot(const QStringList& noms);
    void balaye(int dernier);
    void balayageallosterique();
    void remetazero(bool tout);

    Programme& p_;
    std::unique_ptr<Minuterie> chrono_;
    bool actif_ = false;
};

} // namespace orvane
