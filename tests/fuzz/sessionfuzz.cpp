// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionfuzz.h"

#include "model/bornesreglages.h"
#include "model/catalogue.h"
#include "model/denaturation.h"
#include "state/calcul.h"
#include "state/moteurrun.h"
#include "support/horlogemanuelle.h"

namespace orvane::fuzz {

int Choix::entre(int min, int max) {
    const unsigned etendue = unsigned(max - min) + 1;
    unsigned v = octet();
    if (etendue > 256)
        v = v << 8 | octet();
    return min + int(v % etendue);
}

namespace {

// Characters a user may type in a name: plain, the format's separators, line ends, Windows-1252
// letters and signs, and characters Windows-1252 lacks (one outside the 16-bit plane).
QString nom(Choix& c) {
    static const char16_t caracteres[] = {
        u'a', u'Z',  u'0',    u' ',    u'"',    u',',      u'\r',     u'\n',     u'\t',
        u'#', u'\'', u'\xe9', u'\xe7', u'\xff', u'\x20ac', u'\x0153', u'\x03b1', u'\x4e2d'};
    const int longueur = c.entre(0, longueurmaxnom);
    QString texte;
    while (texte.size() < longueur) {
        const int i = c.entre(0, int(std::size(caracteres)));
        if (i == int(std::size(caracteres))) {
            if (texte.size() + 2 <= longueur)
                texte += QString::fromUtf8("\xf0\x9f\x99\x82");
            else
                texte += QLatin1Char('x');
        } else {
            texte += QChar(caracteres[i]);
        }
    }
    return texte;
}

// Drives the run engine as the main window's controls do; the settings dialog's boxes and
// "OK" act on the settings as the dialog does.
class Session {
  public:
    Session(Choix& c, EtatAtteint& e) : c_(c), p_(e.programme), e_(e), moteur_(p_, horloge_) {
        p_.alea.initialise(uint32_t(c_.entre(0, 65535)));
        p_.mesures.courbeaffichee.fill(true);
        moteur_.reinitialise();
        moteur_.vmphtemp();
    }

    void joue() {
        for (int operations = 0; operations < 40 && c_.reste(); ++operations) {
            switch (c_.entre(0, 9)) {
            case 0:
                dialogueok();
                break;
            case 1:
                casesacocher();
                break;
            case 2:
                listes();
                break;
            case 3:
                deplacecurseur(c_.entre(0, 4));
                break;
            case 4:
                moteur_.changemode(ModeRepresentation(c_.entre(0, 4)));
                break;
            case 5:
            case 6:
                demarre();
                break;
            case 7:
                moteur_.effacetout();
                break;
            case 8:
                moteur_.effacederniere();
                break;
            default:
                bornes();
            }
        }
        const Conditions& k = moteur_.conditions();
        e_.listes = {QString::fromUtf8(textesenzymes[size_t(k.enzyme)]),
                     QString::fromUtf8(textessubstrats[size_t(k.substrat)]),
                     QString::fromUtf8(textesautresmolecules[size_t(k.autremol)])};
    }

  private:
    void casesacocher() {
        Reglages& r = p_.reglages;
        r.enzymecreee = c_.oui();
        r.simulealea = c_.oui();
        r.tdenatvariable = c_.oui();
        r.tressensibleph = c_.oui();
    }

    // The settings dialog's "OK", with the denaturation temperatures recomputed from one draw.
    void dialogueok() {
        casesacocher();
        Reglages& r = p_.reglages;
        r.kmcree = c_.entre(kmcreemin, kmcreemax);
        r.vmcree = vmcreedeposition(c_.entre(0, vmcreedixiemesmax));
        r.tdenatcree = int16_t(c_.entre(tdenatcreemin, tdenatcreemax));
        r.actionph = c_.entre(actionmin, actionmax);
        r.actiontemperature = c_.entre(actionmin, actionmax);
        r.phoptimal = c_.entre(phoptimalmin, phoptimalmax);
        r.amplitudealea =
            amplitudealeadeposition(c_.entre(amplitudealeapourcentmin, amplitudealeapourcentmax));
        r.amplitudetdenat = float(c_.entre(amplitudetdenatmin, amplitudetdenatmax));
        if (r.enzymecreee) {
            r.nomenzymecreee = nom(c_);
            r.nomsubstratcree = nom(c_);
            r.nominc = nom(c_);
            r.nomic = nom(c_);
            moteur_.nommeinhibiteurscrees(r.nominc, r.nomic);
        }
        recalculetdenat(r, p_.alea.tire());
    }

    void listes() {
        moteur_.choisitenzyme(c_.entre(0, hexokinase));
        const bool threonineliste =
            p_.mesures.moderepresentation == ModeRepresentation::vitessesubstrat;
        moteur_.choisitsubstrat(c_.entre(0, threonineliste ? threonine : maltose));
        moteur_.choisitautremol(c_.entre(0, glucose6p));
        moteur_.choisitinhibiteurcree(c_.entre(0, inhibiteurcompetitif));
    }

    // A committed slider position, as a click or a key gives it. The substrate slider cannot
    // be used during a timed run: its move is read and dropped.
    void deplacecurseur(int curseur) {
        const auto c = Curseur(curseur);
        const int position = c_.entre(plagecurseur(c).min, plagecurseur(c).max);
        if (c == Curseur::substrat && moteur_.enmarche())
            return;
        moteur_.bougecurseur(c, position, true);
    }

    void bornes() {
        Mesures& m = p_.mesures;
        for (int16_t* borne : {&m.xmin, &m.xmax, &m.ymin, &m.ymax})
            *borne = int16_t(c_.entre(-32768, 32767));
    }

    // A press of the start button: a sweep in modes 1 to 4; in mode 0 an instantaneous run or
    // a timed run stopped anywhere. A press with ten experiments stored is refused.
    void demarre() {
        if (p_.mesures.moderepresentation != ModeRepresentation::substrattemps ||
            p_.mesures.numexp + 1 >= nbexperiences) {
            moteur_.presse();
            return;
        }
        const bool instantane = c_.oui();
        moteur_.choisitvitesse(instantane ? Vitesse::instantane : Vitesse::tempsreel);
        moteur_.presse();
        if (!instantane)
            runchronometre();
    }

    // Ticks up to a stop anywhere, with a few slider moves between ticks.
    void runchronometre() {
        const int dernier = c_.entre(0, dernierechantillontemps);
        int prochainmouvement = c_.entre(0, dernierechantillontemps);
        for (int n = 0; n <= dernier; ++n) {
            if (n == prochainmouvement) {
                deplacecurseur(c_.entre(0, 4));
                prochainmouvement = c_.entre(n + 1, dernierechantillontemps + 1);
            }
            moteur_.lancemesure();
        }
        if (moteur_.enmarche())
            moteur_.presse();
    }

    Choix& c_;
    Programme& p_;
    EtatAtteint& e_;
    test::HorlogeManuelle horloge_;
    MoteurRun moteur_;
};

} // namespace

std::unique_ptr<EtatAtteint> joue(const uint8_t* donnees, size_t taille) {
    auto etat = std::make_unique<EtatAtteint>();
    Choix choix(donnees, taille);
    Session(choix, *etat).joue();
    return etat;
}

} // namespace orvane::fuzz
