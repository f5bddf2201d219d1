// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierexperiences.h"

#include "files/encodage.h"
#include "model/bornesreglages.h"
#include "state/nomsexperience.h"

namespace orvane {

namespace {

// The slot's three labels on one line, in the same order as the second heading line in ecritcsv.
QByteArray etiquettes(const Mesures& m, int k) {
    return lignechamps({champtexte(m.nomenzyme[size_t(k)]), champtexte(m.nomsubstrat[size_t(k)]),
                        champtexte(m.nomautremol[size_t(k)])});
}

// Reads a field into `cible`, or makes the whole read fail.
template <typename T, typename U> bool lit(std::optional<T> valeur, U& cible) {
    // The target keeps its old value when the read fails, but the caller then discards the whole
    // result.
    if (!valeur)
        return false;
    cible = U(*valeur);
    return true;
}

bool litreglages(LecteurChamps& l, Reglages& r) {
    // The fields must come in the same order as ecritfichier writes them. The && chain stops at
    // the first failure, and reglagesvalides runs only once every field has been read.
    return lit(l.booleen(), r.enzymecreee) && lit(l.nombre(), r.kmcree) &&
           lit(l.nombre(), r.vmcree) && lit(l.entier16(), r.tdenatcree) &&
           lit(l.nombre(), r.actionph) && lit(l.nombre(), r.actiontemperature) &&
           lit(l.nombre(), r.phoptimal) && lit(l.texte(), r.nomenzymecreee) &&
           lit(l.texte(), r.nomsubstratcree) && lit(l.texte(), r.nomic) &&
           lit(l.texte(), r.nominc) && lit(l.booleen(), r.tressensibleph) &&
           lit(l.booleen(), r.tdenatvariable) && lit(l.flottant(), r.amplitudetdenat) &&
           lit(l.booleen(), r.simulealea) && lit(l.flottant(), r.amplitudealea) &&
           reglagesvalides(r);
}

// The mode is a code from 0 to 4 in the file.
bool litmode(LecteurChamps& l, ModeRepresentation& mode) {
    const auto code = l.entier8();
    // A missing code and an unknown code both give nothing, so either makes the read fail.
    const auto m = code ? modedecode(*code) : std::nullopt;
    return lit(m, mode);
}

bool litentete(LecteurChamps& l, ContenuFichier& c) {
    Mesures& m = c.mesures;
    // numexp comes after the three list texts and is accepted only from -1 to 9.
    return lit(l.entier16(), m.xmax) && lit(l.entier16(), m.xmin) && lit(l.entier16(), m.ymax) &&
           lit(l.entier16(), m.ymin) && litmode(l, m.moderepresentation) &&
           lit(l.texte(), c.listes[0]) && lit(l.texte(), c.listes[1]) &&
           lit(l.texte(), c.listes[2]) && lit(l.entier16(), m.numexp) && m.numexp >= -1 &&
           m.numexp <= 9;
}

bool litexperiences(LecteurChamps& l, Mesures& m) {
    for (size_t k = 0; k < nbexperiences; ++k) {
        // Each slot's last-point index must name an existing sample, from 0 to nbechantillons - 1.
        if (!lit(l.entier16(), m.dernierpoint[k]) || m.dernierpoint[k] < 0 ||
            m.dernierpoint[k] >= nbechantillons)
            return false;
        if (!lit(l.texte(), m.nomenzyme[k]) || !lit(l.texte(), m.nomsubstrat[k]) ||
            !lit(l.texte(), m.nomautremol[k]))
            return false;
    }
    // All nbechantillons samples of every slot are read, whatever the slot's last point, in the
    // same order as the writer.
    for (size_t k = 0; k < nbexperiences; ++k)
        for (size_t i = 0; i < nbechantillons; ++i)
            if (!(lit(l.flottant(), m.tabvaleur[i][k]) &&
                  lit(l.entier16(), m.tabtemperature[i][k]) && lit(l.flottant(), m.tabph[i][k]) &&
                  lit(l.entier16(), m.tabsubstrat[i][k]) &&
                  lit(l.entier16(), m.tabautremol[i][k]) && lit(l.entier16(), m.tabenzyme[i][k])))
                return false;
    return true;
}

} // namespace

// Numbers are appended in place; the columns are value, temperature, pH, substrate, other molecule
// and enzyme.
void ajouteechantillon(QByteArray& o, const Mesures& m, size_t i, size_t k) {
    ajoutefloat(o, m.tabvaleur[i][k]);
    o += ',';
    ajouteentier(o, m.tabtemperature[i][k]);
    o += ',';
    ajoutefloat(o, m.tabph[i][k]);
    o += ',';
    ajouteentier(o, m.tabsubstrat[i][k]);
    o += ',';
    ajouteentier(o, m.tabautremol[i][k]);
    o += ',';
    ajouteentier(o, m.tabenzyme[i][k]);
    o += finligne;
}

QByteArray ecritfichier(const Reglages& r, const Mesures& m, const std::array<QString, 3>& listes) {
    QByteArray o;
    // Reserving about lignesfichier lines of 40 bytes keeps the buffer from growing many times.
    o.reserve(lignesfichier * 40);
    o += lignechamps({champbooleen(r.enzymecreee), champnombre(r.kmcree), champnombre(r.vmcree),
                      champentier(r.tdenatcree), champnombre(r.actionph),
                      champnombre(r.actiontemperature), champnombre(r.phoptimal),
                      champtexte(r.nomenzymecreee), champtexte(r.nomsubstratcree),
                      champtexte(r.nomic), champtexte(r.nominc), champbooleen(r.tressensibleph)});
    o += lignechamps({champbooleen(r.tdenatvariable), champfloat(r.amplitudetdenat)});
    o += lignechamps({champbooleen(r.simulealea), champfloat(r.amplitudealea), champentier(m.xmax),
                      champentier(m.xmin), champentier(m.ymax), champentier(m.ymin),
                      champentier(codemode(m.moderepresentation)), champtexte(listes[0]),
                      champtexte(listes[1]), champtexte(listes[2])});
    // The experiment count shares its line with the first slot's last sample.
    o += champentier(m.numexp) + ',';
    // Each slot gives its last-point index, ending a line, then its label line. Every label line
    // comes before any sample.
    for (size_t k = 0; k < nbexperiences; ++k) {
        o += champentier(m.dernierpoint[k]) + finligne;
        o += etiquettes(m, int(k));
    }
    // Every sample of every slot is written, used or not, so the line count is always the same.
    for (size_t k = 0; k < nbexperiences; ++k)
        for (size_t i = 0; i < nbechantillons; ++i)
            ajouteechantillon(o, m, i, k);
    return o;
}

std::unique_ptr<ContenuFichier> litfichier(const QByteArray& octets) {
    auto c = std::make_unique<ContenuFichier>();
    LecteurChamps l(octets);
    // fini refuses anything after the last sample other than blanks and line ends.
    if (!litreglages(l, c->reglages) || !litentete(l, *c) || !litexperiences(l, c->mesures) ||
        !l.fini())
        return nullptr;
    // The file does not carry the entered names, so those of slots 0 to numexp are rebuilt from
    // the store and the custom enzyme's names. A numexp of -1 rebuilds none.
    for (int k = 0; k <= c->mesures.numexp; ++k)
        c->mesures.nomssaisis[size_t(k)] = nomsdelenzymecreee(
            c->mesures, k, c->reglages.nomenzymecreee, c->reglages.nomsubstratcree);
    return c;
}

} // namespace orvane
