#include "sessionfuzz.h"

#include "model/bornesreglages.h"
#include "model/catalogue.h"
#include "model/loisvitesse.h"
#include "model/vmphtemp.h"
#include "state/calcul.h"
#include "state/effacements.h"

#include <algorithm>
#include <cmath>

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

class Session {
  public:
    Session(Choix& c, EtatAtteint& e) : c_(c), p_(e.programme), e_(e) {
        initialisetablesph(p_.tableph);
        p_.alea.initialise(uint32_t(c_.entre(0, 65535)));
        p_.mesures.courbeaffichee.fill(-1);
        p_.modele.temperature = 37;
        vmphtemp();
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
                changemode(c_.entre(0, 4));
                break;
            case 5:
            case 6:
                demarre();
                break;
            case 7:
                videstore(p_.mesures, true);
                break;
            case 8:
                retiredernier(p_.mesures);
                break;
            default:
                bornes();
            }
        }
        e_.listes = {QString::fromUtf8(textesenzymes[size_t(entrees_.enzyme)]),
                     QString::fromUtf8(textessubstrats[size_t(entrees_.substrat)]),
                     QString::fromUtf8(textesautresmolecules[size_t(entrees_.autremol)])};
    }

  private:
    void casesacocher() {
        Reglages& r = p_.reglages;
        r.enzymecreee = c_.oui() ? -1 : 0;
        r.simulealea = c_.oui() ? -1 : 0;
        r.tdenatvariable = c_.oui() ? -1 : 0;
        r.tressensibleph = c_.oui() ? -1 : 0;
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
        if (r.enzymecreee != 0) {
            r.nomenzymecreee = nom(c_);
            r.nomsubstratcree = nom(c_);
            r.nominc = nom(c_);
            r.nomic = nom(c_);
            inhibiteurs_[inhibiteurnoncompetitif] = r.nominc;
            inhibiteurs_[inhibiteurcompetitif] = r.nomic;
        }
        const double a = r.tdenatvariable != 0 ? r.amplitudetdenat : 0;
        const double d = a / 2 - a * double(p_.alea.tire());
        for (size_t i = 0; i < r.tdenat.size(); ++i) {
            const double base = i == indextdenatcree ? r.tdenatcree : tdenatbases[i];
            r.tdenat[i] = int16_t(std::nearbyint(base - d));
        }
    }

    void listes() {
        entrees_.enzyme = c_.entre(0, hexokinase);
        entrees_.substrat = c_.entre(0, p_.mesures.moderepresentation == 4 ? threonine : maltose);
        entrees_.autremol = c_.entre(0, glucose6p);
        entrees_.inhibiteurcree = c_.entre(0, inhibiteurcompetitif);
        vmphtemp();
    }

    void vmphtemp() { orvane::vmphtemp(entrees_, p_.reglages, p_.tableph, p_.modele); }

    // A committed slider position, as a click or a key gives it.
    void deplacecurseur(int curseur) {
        switch (curseur) {
        case 0:
            entrees_.temperature = c_.entre(0, 90);
            p_.modele.temperature = int16_t(entrees_.temperature);
            testedenaturation();
            break;
        case 1:
            entrees_.ph = c_.entre(0, 140);
            break;
        case 2:
            entrees_.enzymeqte = c_.entre(0, 10);
            break;
        case 3:
            substrat_ = c_.entre(0, 100);
            return;
        default:
            entrees_.autremolqte = c_.entre(0, 10);
        }
        vmphtemp();
    }

    void testedenaturation() {
        const int entree =
            p_.reglages.enzymecreee != 0 ? indextdenatcree : indextdenat(entrees_.enzyme);
        if (entree >= 0 && p_.reglages.tdenat[size_t(entree)] < p_.modele.temperature)
            p_.modele.denaturee = -1;
    }

    void changemode(int mode) {
        p_.mesures.moderepresentation = uint8_t(mode);
        if (mode != 4 && entrees_.substrat == threonine)
            entrees_.substrat = amidon;
        videstore(p_.mesures, true);
    }

    void bornes() {
        Mesures& m = p_.mesures;
        for (int16_t* borne : {&m.xmin, &m.xmax, &m.ymin, &m.ymax})
            *borne = int16_t(c_.entre(-32768, 32767));
    }

    Curseurs curseurs() const {
        return {int16_t(entrees_.temperature), int16_t(entrees_.ph), int16_t(entrees_.enzymeqte),
                int16_t(substrat_), int16_t(entrees_.autremolqte)};
    }

    // Takes the next slot with the labels of the experiment; false when ten are there.
    bool nouvelleexperience() {
        Mesures& m = p_.mesures;
        if (m.numexp + 1 > nbexperiences - 1)
            return false;
        const Reglages& r = p_.reglages;
        const auto k = size_t(++m.numexp);
        if (r.enzymecreee != 0) {
            m.nomenzyme[k] = r.nomenzymecreee.left(13);
            m.nomsubstrat[k] = r.nomsubstratcree.left(13);
            m.nomautremol[k] = inhibiteurs_[size_t(entrees_.inhibiteurcree)];
        } else {
            m.nomenzyme[k] = QString::fromUtf8(textesenzymes[size_t(entrees_.enzyme)]).left(13);
            m.nomsubstrat[k] = QString::fromUtf8(textessubstrats[size_t(entrees_.substrat)]);
            m.nomautremol[k] = QString::fromUtf8(textesautresmolecules[size_t(entrees_.autremol)]);
        }
        return true;
    }

    void demarre() {
        p_.modele.allosterie =
            entrees_.enzyme == threoninedesaminase && entrees_.substrat == threonine ? -1 : 0;
        p_.modele.denaturee = 0;
        p_.modele.specificite =
            specificite(entrees_.enzyme, entrees_.substrat, p_.reglages.enzymecreee != 0);
        vmphtemp();
        if (!nouvelleexperience())
            return;
        if (p_.mesures.moderepresentation != 0)
            balaye();
        else if (c_.oui())
            runinstantane();
        else
            runchronometre();
    }

    void runinstantane() {
        enregistreconditions(p_, 0, p_.mesures.numexp, curseurs());
        executioninstantanee(p_, curseurs());
    }

    // Ticks up to a stop anywhere, with a few slider moves between ticks.
    void runchronometre() {
        Mesures& m = p_.mesures;
        const int k = m.numexp;
        enregistreconditions(p_, 0, k, curseurs());
        const int dernier = c_.entre(0, dernierechantillontemps);
        int prochainmouvement = c_.entre(0, dernierechantillontemps);
        for (int n = 0; n <= dernier; ++n) {
            if (n == prochainmouvement) {
                deplacecurseur(c_.entre(0, 4));
                prochainmouvement = c_.entre(n + 1, dernierechantillontemps + 1);
            }
            calculeechantillon(p_, n, curseurs());
            m.dernierpoint[size_t(k)] = int16_t(n);
        }
    }

    // The sweep of the current mode: the swept slider runs over its range, the rest stays.
    void balaye() {
        Mesures& m = p_.mesures;
        const int mode = m.moderepresentation;
        static constexpr std::array<int, 5> derniers{0, 90, 140, 10, 600};
        const int dernier = derniers[size_t(mode)];
        m.dernierpoint[size_t(m.numexp)] = int16_t(dernier);
        const bool allosterique =
            mode == 4 && p_.modele.allosterie == -1 && p_.reglages.enzymecreee == 0;
        if (allosterique) {
            substrat_ = 0;
            vmphtemp();
        }
        for (int i = 0; i <= dernier; ++i) {
            if (!allosterique)
                placebalayage(mode, i);
            Curseurs conditions = curseurs();
            if (mode == 4)
                conditions.substrat = int16_t(i);
            const double s0 = mode == 4 ? i : substrat_;
            const double v =
                allosterique ? vitesseallosterique(i, p_.modele) : vitesseinitiale(s0, p_.modele);
            stockevitesse(p_, i, v, conditions);
        }
    }

    void placebalayage(int mode, int i) {
        switch (mode) {
        case 1:
            entrees_.temperature = i;
            p_.modele.temperature = int16_t(i);
            testedenaturation();
            break;
        case 2:
            entrees_.ph = i;
            break;
        case 3:
            entrees_.enzymeqte = i;
            break;
        default:
            substrat_ = std::min(i, 100);
        }
        vmphtemp();
    }

    Choix& c_;
    Programme& p_;
    EtatAtteint& e_;
    EntreesModele entrees_;
    int substrat_ = 50;
    std::array<QString, 3> inhibiteurs_{QStringLiteral("Aucune"), QStringLiteral("INC"),
                                        QStringLiteral("IC")};
};

} // namespace

std::unique_ptr<EtatAtteint> joue(const uint8_t* donnees, size_t taille) {
    auto etat = std::make_unique<EtatAtteint>();
    Choix choix(donnees, taille);
    Session(choix, *etat).joue();
    return etat;
}

} // namespace orvane::fuzz
