// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/langue.h"
#include "state/nomsexperience.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane {
namespace {

struct CasNom {
    bool saisi;
    NomExperience quoi;
    const char* stocke;
    const char* anglais;
};

// Stored names are French; a reader sees catalogue names in the interface's language and the
// user's own names as typed, even one that is a catalogue word.
TEST(NomsExperience, CatalogueNamesAreShownTranslatedAndTypedNamesAsTyped) {
    const CasNom cas[] = {
        {false, NomExperience::enzyme, "Pepsine", "Pepsin"},
        {false, NomExperience::enzyme, "Thréonine dés", "Thr deaminase"}, // as a run cuts it
        {false, NomExperience::substrat, "Amidon", "Starch"},
        {false, NomExperience::autremol, "Glucose 6P", "Glucose 6-P"},
        {false, NomExperience::substrat, "Lactose", "Lactose"}, // an earlier custom name
        {true, NomExperience::enzyme, "Pepsine", "Pepsine"},
        {true, NomExperience::substrat, "Amidon", "Amidon"},
        {true, NomExperience::autremol, "Valine", "Valine"},
        {true, NomExperience::autremol, "Aucune", "None"}, // no created inhibitor: not a name
    };
    auto m = std::make_unique<Mesures>();
    for (const CasNom& c : cas) {
        m->nomssaisis[0] = c.saisi;
        m->nomenzyme[0] = m->nomsubstrat[0] = m->nomautremol[0] = QString::fromUtf8(c.stocke);
        appliquelangue(Langue::anglais);
        EXPECT_EQ(nomaffiche(*m, 0, c.quoi), QString::fromUtf8(c.anglais)) << c.stocke;
        appliquelangue(Langue::francais);
        EXPECT_EQ(nomaffiche(*m, 0, c.quoi), QString::fromUtf8(c.stocke)) << c.stocke;
    }
    appliquelangue(languedelenvironnement());
}

} // namespace
} // namespace orvane
