// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fenetrefichiers.h"

namespace orvane {
namespace {

const QString question = QStringLiteral(
    "Les expériences affichées n'ont pas été enregistrées et seront effacées. Voulez vous "
    "vraîment changer de représentation?");

// A mode change empties the store: while the experiments shown have not been saved since they
// were run or loaded, it asks first, as quitting does.
class ChangementModeTest : public test::FenetreFichiersTest {
  protected:
    // Chooses a mode item as a user would, answering `reponse` should it ask; whether it asked.
    bool choisit(QAction* mode, ReponseMessage reponse) {
        dialogues.appels.clear();
        dialogues.reponses = {reponse};
        mode->trigger();
        const bool demande = dialogues.reponses.empty();
        dialogues.reponses.clear();
        if (demande) {
            const auto messages = dialogues.messages();
            EXPECT_EQ(messages.size(), 1u);
            if (!messages.empty()) {
                EXPECT_EQ(messages[0].texte, question);
                EXPECT_EQ(messages[0].titre, QStringLiteral("Orvane"));
                EXPECT_EQ(messages[0].boutons, BoutonsMessage::ouinon);
            }
        }
        return demande;
    }
};

TEST_F(ChangementModeTest, NoKeepsTheUnsavedExperimentsAndTheModeYesChangesIt) {
    demarre();
    demarre();
    const auto avant = mesures().tabvaleur;
    EXPECT_TRUE(choisit(m().mnuviph, ReponseMessage::non));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::substrattemps);
    EXPECT_TRUE(m().mnusubstrattemps->isChecked());
    EXPECT_FALSE(m().mnuviph->isChecked());
    EXPECT_EQ(mesures().numexp, 1);
    EXPECT_EQ(mesures().tabvaleur, avant);
    EXPECT_EQ(mesures().xmax, 360);

    EXPECT_TRUE(choisit(m().mnuviph, ReponseMessage::oui));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseph);
    EXPECT_TRUE(m().mnuviph->isChecked());
    EXPECT_EQ(mesures().numexp, -1);
    // Nothing left to lose.
    EXPECT_FALSE(choisit(m().mnuvienzyme, ReponseMessage::non));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseenzyme);
}

// Saved experiments go without a word; a file just opened (a practical) has not been saved
// since, and asks like a run; "Effacer tout" still asks nothing and leaves nothing to lose.
TEST_F(ChangementModeTest, OnlyExperimentsNotSavedSinceRunOrLoadedAsk) {
    demarre();
    enregistre(chemin("essai.orv"));
    EXPECT_FALSE(choisit(m().mnuviph, ReponseMessage::non));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseph);

    ouvre(chemin("essai.orv"));
    ASSERT_EQ(mesures().numexp, 0);
    EXPECT_TRUE(choisit(m().mnuvienzyme, ReponseMessage::non));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::substrattemps);
    EXPECT_EQ(mesures().numexp, 0);

    dialogues.appels.clear();
    m().mnueffacertout->trigger();
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_EQ(mesures().numexp, -1);
    EXPECT_FALSE(choisit(m().mnuvienzyme, ReponseMessage::non));
    EXPECT_EQ(mesures().moderepresentation, ModeRepresentation::vitesseenzyme);
}

} // namespace
} // namespace orvane
