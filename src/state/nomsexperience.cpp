// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/nomsexperience.h"

#include "model/catalogue.h"
#include "model/nomscatalogue.h"

namespace orvane {

// nomssaisis decides: typed names are returned as stored, and stored French catalogue names go
// through nomcatalogue. A value outside the enum gives an empty string.
QString nomaffiche(const Mesures& m, int k, NomExperience quoi) {
    const auto s = size_t(k);
    switch (quoi) {
    case NomExperience::enzyme:
        return m.nomssaisis[s] ? m.nomenzyme[s] : nomcatalogue(m.nomenzyme[s]);
    case NomExperience::substrat:
        return m.nomssaisis[s] ? m.nomsubstrat[s] : nomcatalogue(m.nomsubstrat[s]);
    case NomExperience::autremol:
        // A custom slot's other molecule is a created inhibitor, named by the user, or none.
        if (m.nomssaisis[s] && m.nomautremol[s] != QString::fromUtf8(textesinhibiteurscrees[0]))
            return m.nomautremol[s];
        return nomcatalogue(m.nomautremol[s]);
    }
    return {};
}

// Both custom names are cut exactly as etiquettes cuts them, so a 20-character custom enzyme name
// still matches its stored first 13 characters.
bool nomsdelenzymecreee(const Mesures& m, int k, const QString& nomenzymecreee,
                        const QString& nomsubstratcree) {
    const auto s = size_t(k);
    return m.nomenzyme[s] == nomenzymecreee.left(13) &&
           m.nomsubstrat[s] == nomsubstratcree.left(13);
}

} // namespace orvane
