// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/variantesenigme.h"

#include "model/bornesreglages.h"

#include <QSet>
#include <random>

namespace orvane {

namespace {

// Letters and digits that cannot be mistaken for one another when read aloud or copied.
constexpr char alphabetcode[] = "ACDEFHJKLMNPQRTUVWXY34679";

class Tirage {
  public:
    explicit Tirage(uint32_t graine) : moteur_(graine) {}
    // Whole numbers from min to max; mt19937's output is fixed by the standard, unlike the
    // distributions', so a seed gives the same variants everywhere.
    int entre(int min, int max) { return min + int(moteur_() % uint32_t(max - min + 1)); }

  private:
    std::mt19937 moteur_;
};

} // namespace

bool plagesvalides(const PlagesVariantes& p) {
    return kmcreemin <= p.kmmin && p.kmmin <= p.kmmax && p.kmmax <= kmcreemax &&
           1 <= p.vmdixiememin && p.vmdixiememin <= p.vmdixiememax &&
           p.vmdixiememax <= vmcreedixiemesmax && tdenatcreemin <= p.tdenatmin &&
           p.tdenatmin <= p.tdenatmax && p.tdenatmax <= tdenatcreemax && 1 <= p.nombre &&
           p.nombre <= nombremaxvariantes;
}

std::vector<Enigme> variantes(const Enigme& base, const PlagesVariantes& p) {
    std::vector<Enigme> v;
    if (!plagesvalides(p))
        return v;
    Tirage t(p.graine);
    QSet<QString> codes;
    for (int i = 0; i < p.nombre; ++i) {
        Enigme e = base;
        Reglages& r = e.reglages;
        r.enzymecreee = true;
        r.kmcree = t.entre(p.kmmin, p.kmmax);
        r.vmcree = vmcreedeposition(t.entre(p.vmdixiememin, p.vmdixiememax));
        r.tdenatcree = int16_t(t.entre(p.tdenatmin, p.tdenatmax));
        r.nominc = inhibiteura;
        r.nomic = inhibiteurb;
        r.inhibiteursinverses = t.entre(0, 1) == 0;
        do {
            e.code.clear();
            for (int c = 0; c < 4; ++c)
                e.code += QChar(alphabetcode[t.entre(0, int(sizeof alphabetcode) - 2)]);
        } while (codes.contains(e.code));
        codes.insert(e.code);
        v.push_back(e);
    }
    return v;
}

} // namespace orvane
