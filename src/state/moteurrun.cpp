// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/moteurrun.h"

#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"
#include "state/effacements.h"

#include <algorithm>

namespace orvane {

namespace {

// An index outside the array, such as -1 for no selection, gives an empty string instead of
// reading past the catalogue texts.
template <size_t N> QString texteliste(const std::array<const char*, N>& textes, int index) {
    if (index < 0 || index >= int(N))
        return {};
    return QString::fromUtf8(textes[size_t(index)]);
}

} // namespace

MoteurRun::MoteurRun(Programme& p, const Horloge& horloge, QObject* parent)
    : QObject(parent), p_(p), chrono_(horloge.minuterie()) {
    // The rate constants read the pH tables: a program that runs experiments has them filled.
    initialisetablesph(p_.tableph);
    // Each tick of the run timer writes one sample through lancemesure.
    chrono_->surtick = [this] { lancemesure(); };
}

MoteurRun::~MoteurRun() = default;

// A selection only stores the index and notifies the views. The model's constants are recomputed
// by prepare at the next press.
void MoteurRun::choisitenzyme(int index) {
    p_.conditions.enzyme = index;
    emit listeschangees();
}

void MoteurRun::choisitsubstrat(int index) {
    p_.conditions.substrat = index;
    emit listeschangees();
}

void MoteurRun::choisitautremol(int index) {
    p_.conditions.autremol = index;
    emit listeschangees();
}

void MoteurRun::choisitinhibiteurcree(int index) {
    p_.conditions.inhibiteurcree = index;
    emit listeschangees();
}

// Entry 0, "Aucune", is never renamed.
void MoteurRun::nommeinhibiteurscrees(const QString& inc, const QString& ic) {
    p_.conditions.textesinhibiteurscrees[inhibiteurnoncompetitif] = inc;
    p_.conditions.textesinhibiteurscrees[inhibiteurcompetitif] = ic;
    emit listeschangees();
}

// The position is clamped before the int16_t cast, so it cannot wrap; temperature 120 is stored as
// 90. Unlike positionne, it handles and signals the move even when the value is unchanged.
void MoteurRun::bougecurseur(Curseur c, int position, bool change) {
    const PlageCurseur plage = plagecurseur(c);
    p_.conditions.curseurs[c] = int16_t(std::clamp<int>(position, plage.min, plage.max));
    gere(c, change);
    emit curseurchange(c);
}

// As a slider does, a position the slider already has raises nothing.
void MoteurRun::positionne(Curseur c, int position) {
    const PlageCurseur plage = plagecurseur(c);
    const auto v = int16_t(std::clamp<int>(position, plage.min, plage.max));
    // The comparison uses the clamped value: asking pH for 200 when it already stands at 140
    // raises nothing.
    if (p_.conditions.curseurs[c] == v)
        return;
    p_.conditions.curseurs[c] = v;
    gere(c, true);
    emit curseurchange(c);
}

// The sliders' handlers: the rate constants follow every move, so that a timed run bends
// from its next sample; the substrate amount plays no part in them.
void MoteurRun::gere(Curseur c, bool change) {
    switch (c) {
    case Curseur::temperature:
        // The model's temperature must be updated first, because testedenaturation compares the
        // threshold with it.
        p_.modele.temperature = p_.conditions.curseurs.temperature;
        if (change)
            testedenaturation();
        vmphtemp();
        return;
    case Curseur::substrat:
        return;
    case Curseur::ph:
    case Curseur::enzyme:
    case Curseur::autremol:
        vmphtemp();
        return;
    }
}

// The threshold comes from the custom enzyme's entry or from the listed enzyme's entry; a negative
// entry means no threshold. With a threshold of 60, a committed 65 denatures the enzyme. Only
// prepare clears the flag, at the next press.
void MoteurRun::testedenaturation() {
    const int entree =
        p_.reglages.enzymecreee ? indextdenatcree : indextdenat(p_.conditions.enzyme);
    if (entree < 0)
        return;
    if (p_.reglages.tdenat[size_t(entree)] < p_.modele.temperature)
        p_.modele.denaturee = true;
}

void MoteurRun::vmphtemp() {
    orvane::vmphtemp(entreesmodele(p_.conditions), p_.reglages, p_.tableph, p_.modele);
}

// During a run, the timer is restarted with the interval of the new speed.
void MoteurRun::choisitvitesse(Vitesse v) {
    p_.conditions.vitesse = v;
    if (actif_)
        activechrono(true);
    emit vitessechangee();
}

// For the custom enzyme, the names are the user's, with enzyme and substrate cut to 13 characters.
// The inhibitor text is empty when its index is out of range. Catalogue labels cut only the enzyme
// name. nomsdelenzymecreee later matches on the same 13-character cut.
QStringList MoteurRun::etiquettes() const {
    const Reglages& r = p_.reglages;
    const Conditions& c = p_.conditions;
    if (r.enzymecreee) {
        const int i = c.inhibiteurcree;
        return {r.nomenzymecreee.left(13), r.nomsubstratcree.left(13),
                i >= 0 && i < int(c.textesinhibiteurscrees.size())
                    ? c.textesinhibiteurscrees[size_t(i)]
                    : QString()};
    }
    return {texteliste(textesenzymes, c.enzyme).left(13), texteliste(textessubstrats, c.substrat),
            texteliste(textesautresmolecules, c.autremol)};
}

// Allostery applies only to the threonine deaminase and threonine pair. Each experiment starts
// undenatured, and Km and Vm are then computed from the fresh specificity.
void MoteurRun::prepare() {
    const Conditions& c = p_.conditions;
    p_.modele.allosterie = c.enzyme == threoninedesaminase && c.substrat == threonine;
    p_.modele.denaturee = false;
    p_.modele.specificite = specificite(c.enzyme, c.substrat, p_.reglages.enzymecreee);
    vmphtemp();
}

// A timer interval of 0 ("Instantané") never ticks: the flag stands for the enabled state.
void MoteurRun::activechrono(bool actif) {
    actif_ = actif;
    if (actif && intervalle() > 0)
        chrono_->demarre(intervalle());
    else
        chrono_->arrete();
}

void MoteurRun::arrete() {
    activechrono(false);
    emit runtermine();
}

// The labels are read from the conditions before anything changes. A sweep is refused while the
// values view is shown, or when the slots are full: numexp 9 gives 10 >= 10. In the time mode,
// each press toggles the timer, so a press during a run stops it.
IssuePresse MoteurRun::presse(bool vuevaleurs) {
    const QStringList noms = etiquettes();
    prepare();
    if (p_.mesures.moderepresentation != ModeRepresentation::substrattemps) {
        if (vuevaleurs)
            return IssuePresse::vuevaleurs;
        if (p_.mesures.numexp + 1 >= nbexperiences)
            return IssuePresse::limite;
        prendslot(noms);
        return pressebalayage();
    }
    activechrono(!actif_);
    if (!actif_) {
        arrete();
        return IssuePresse::arrete;
    }
    // An instantaneous run starts and ends inside this press, with no event shown in between:
    // the running state it would enter and leave at once is skipped.
    const bool instantane = p_.conditions.vitesse == Vitesse::instantane;
    if (!instantane)
        emit runcommence();
    p_.run.numero = 0;
    // With numexp at 9 (10 > 9), the press is refused. The timer, already enabled above, is
    // disabled again, and runtermine is emitted even for an instantaneous press.
    if (p_.mesures.numexp + 1 > nbexperiences - 1) {
        p_.mesures.numexp = nbexperiences - 1;
        // Stopped before anyone is told: a message's event loop must not let ticks overwrite
        // the tenth experiment.
        arrete();
        return IssuePresse::limite;
    }
    prendslot(noms);
    return pressetemps();
}

// Advances numexp to the new slot and stamps its labels; noms must hold three entries, as
// etiquettes returns. The store now needs saving.
void MoteurRun::prendslot(const QStringList& noms) {
    Mesures& m = p_.mesures;
    ++m.numexp;
    p_.nonenregistrees = true;
    const auto k = size_t(m.numexp);
    m.nomenzyme[k] = noms[0];
    m.nomsubstrat[k] = noms[1];
    m.nomautremol[k] = noms[2];
    m.nomssaisis[k] = p_.reglages.enzymecreee;
}

// Only sample 0's conditions are recorded here. Its value is written by the first tick, or by
// executioninstantanee. An instantaneous run disables the timer, so the next press starts afresh.
IssuePresse MoteurRun::pressetemps() {
    const int k = p_.mesures.numexp;
    emit experiencecommencee(k);
    p_.run.temps = 0;
    enregistreconditions(p_, 0, k, p_.conditions.curseurs);
    if (p_.conditions.vitesse != Vitesse::instantane)
        return IssuePresse::demarre;
    activechrono(false);
    executioninstantanee(p_, p_.conditions.curseurs);
    emit experiencecalculee(k);
    return IssuePresse::instantane;
}

IssuePresse MoteurRun::pressebalayage() {
    Mesures& m = p_.mesures;
    const int dernier = description(m.moderepresentation).dernierindex;
    // The last index is set before any point is written. For pH, 141 points are written, 0 to 140.
    m.dernierpoint[size_t(m.numexp)] = int16_t(dernier);
    // The custom enzyme has no allosteric constants: it follows Michaelis-Menten even while
    // the hidden lists still name the allosteric pair.
    if (m.moderepresentation == ModeRepresentation::vitessesubstrat && p_.modele.allosterie &&
        !p_.reglages.enzymecreee)
        balayageallosterique();
    else
        balaye(dernier);
    return IssuePresse::balaye;
}

// positionne reruns the handlers only when the slider moves, so vmphtemp is called again to keep
// the constants current at every point. A committed temperature passes through testedenaturation,
// so sweeping past the threshold denatures the enzyme for the rest of the sweep.
void MoteurRun::balaye(int dernier) {
    const ModeRepresentation mode = p_.mesures.moderepresentation;
    const Curseur curseur = *description(mode).balaye;
    const int k = p_.mesures.numexp;
    for (int i = 0; i <= dernier; ++i) {
        // positionne skips gere when the slider already stands at 0, so the model's temperature is
        // set to 0 directly.
        if (mode == ModeRepresentation::vitessetemperature && i == 0)
            p_.modele.temperature = 0;
        positionne(curseur, i);
        vmphtemp();
        Curseurs conditions = p_.conditions.curseurs;
        // The substrate slider clamps at 100, while the sweep goes to 600. At i = 250, the slider
        // shows 100, but the velocity uses 250 and the recorded substrate is 250.
        const double s0 = mode == ModeRepresentation::vitessesubstrat ? i : conditions.substrat;
        if (mode == ModeRepresentation::vitessesubstrat)
            conditions.substrat = int16_t(i);
        stockevitesse(p_, i, vitesseinitiale(s0, p_.modele), conditions);
        emit pointbalaye(i, k);
    }
}

// The slider is set to 0 once and the constants are computed once. Then 601 allosteric velocities
// are stored, each recording substrate i, and the slider stays at 0.
void MoteurRun::balayageallosterique() {
    positionne(Curseur::substrat, 0);
    vmphtemp();
    Curseurs conditions = p_.conditions.curseurs;
    const int k = p_.mesures.numexp;
    const int dernier = description(ModeRepresentation::vitessesubstrat).dernierindex;
    for (int i = 0; i <= dernier; ++i) {
        conditions.substrat = int16_t(i);
        stockevitesse(p_, i, vitesseallosterique(i, p_.modele), conditions);
        emit pointbalaye(i, k);
    }
}

void MoteurRun::lancemesure() {
    EtatRun& run = p_.run;
    // Samples 0 to 360 take 361 ticks; the 362nd tick, at numero 361, resets the counter and ends
    // the run.
    if (run.numero > dernierechantillontemps) {
        run.numero = 0;
        arrete();
        return;
    }
    const int k = p_.mesures.numexp;
    // Sample 60 gives 60/86400 of a day, one minute.
    run.temps = run.numero * pasdetemps;
    calculeechantillon(p_, run.numero, p_.conditions.curseurs);
    // dernierpoint advances only after the sample is written, so readers never reach an unwritten
    // sample.
    p_.mesures.dernierpoint[size_t(k)] = run.numero;
    emit echantillonmesure(run.numero, k);
    ++run.numero;
}

void MoteurRun::reinitialise() {
    // Set directly because positionne skips gere when the temperature slider already stands at 37.
    p_.modele.temperature = 37;
    const Curseurs defaut;
    for (Curseur c :
         {Curseur::enzyme, Curseur::ph, Curseur::temperature, Curseur::substrat, Curseur::autremol})
        positionne(c, defaut[c]);
}

void MoteurRun::changemode(ModeRepresentation mode) {
    Conditions& c = p_.conditions;
    // "Thréonine" is listed in the substrate sweep only.
    if (mode != ModeRepresentation::vitessesubstrat && c.substrat == threonine)
        c.substrat = amidon;
    Mesures& m = p_.mesures;
    m.moderepresentation = mode;
    const DescriptionMode& d = description(mode);
    m.xmin = d.xmin;
    m.xmax = d.xmax;
    m.ymin = d.ymin;
    m.ymax = d.ymax;
    // The store is emptied before the signals, so the views redraw an empty store under the new
    // mode.
    remetazero(true);
    emit listeschangees();
    emit modechange();
}

void MoteurRun::remetazero(bool tout) {
    activechrono(false);
    p_.run.temps = 0;
    p_.mesures.numexp = -1;
    // Nothing is left to save once the store is empty.
    p_.nonenregistrees = false;
    reinitialise();
    videstore(p_.mesures, tout);
    emit efface(tout);
}

void MoteurRun::effacetout() {
    remetazero(true);
}

void MoteurRun::effacetableau() {
    remetazero(false);
}

bool MoteurRun::effacederniere() {
    // The signal is raised only when an experiment was actually removed.
    if (!retiredernier(p_.mesures))
        return false;
    emit dernieresupprimee();
    return true;
}

} // namespace orvane
