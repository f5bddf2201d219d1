// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/modesrepresentation.h"

#include "runner/textestraduits.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>

namespace orvane {

ModesRepresentation::ModesRepresentation(MoteurRun& moteur, const ControlesPrincipaux& c,
                                         const ControlesModes& cm, CadreGraphique& graphique,
                                         Pointeur& pointeur, Dialogues& dialogues, QObject* parent)
    : QObject(parent), moteur_(moteur), c_(c), cm_(cm), graphique_(graphique), pointeur_(pointeur),
      dialogues_(dialogues) {
    // Each item's index is its mode's code, and the lambda captures it, so every item asks
    // choisitmode for its own mode.
    for (int code = 0; code < nbmodes; ++code)
        connect(cm_.mnumodes[size_t(code)], &QAction::triggered, this,
                [this, code] { choisitmode(ModeRepresentation(code)); });
    connect(&moteur, &MoteurRun::modechange, this, &ModesRepresentation::montremode);
    // pointbalaye reports each sweep point as soon as the engine computes it, so trace draws the
    // curve while the sweep is still running.
    connect(&moteur, &MoteurRun::pointbalaye, this, &ModesRepresentation::trace);
}

bool ModesRepresentation::effacementaccepte() {
    const Programme& p = moteur_.programme();
    // No question is asked when nothing is unsaved or when no experiment exists yet, which is the
    // case for a negative numexp.
    if (!p.nonenregistrees || p.mesures.numexp < 0)
        return true;
    // Asked as quitting is asked.
    return dialogues_.message(QCoreApplication::translate(
                                  "modesrepresentation",
                                  "Les expériences affichées n'ont pas été enregistrées et seront "
                                  "effacées. Voulez vous vraîment changer de représentation?"),
                              QStringLiteral("Orvane"),
                              BoutonsMessage::ouinon) == ReponseMessage::oui;
}

void ModesRepresentation::choisitmode(ModeRepresentation mode) {
    if (effacementaccepte()) {
        changemode(mode);
        return;
    }
    // The menu has already moved its check mark to the item chosen.
    const int actuel = codemode(moteur_.programme().mesures.moderepresentation);
    // Checks again the item of the mode still in force, which undoes the menu's move when the user
    // keeps the experiments.
    cm_.mnumodes[size_t(actuel)]->setChecked(true);
}

void ModesRepresentation::montremode() {
    const ModeRepresentation mode = moteur_.programme().mesures.moderepresentation;
    // The pointer label, the menu item, the axis captions and the parameter groups are set to the
    // new mode first, and the graph is redrawn last.
    pointeur_.choisislabelpointeur();
    cm_.mnumodes[size_t(codemode(mode))]->setChecked(true);
    const DescriptionMode& d = description(mode);
    textetraduit(graphique_.lblaxetemps(), "modes", d.legendex);
    textetraduit(graphique_.lblordonnees(), "modes", d.legendey);
    // Only the substrate-versus-time mode has time on x, so the x read-out gets a title there; in
    // every other mode it is cleared.
    if (mode == ModeRepresentation::substrattemps)
        titretraduit(cm_.titrelabelXencours, cm_.lblptrxencours, "modesrepresentation",
                     QT_TRANSLATE_NOOP("modesrepresentation", "temps"));
    else
        cm_.lblptrxencours->setText(QString());
    grisedegriseparametres();
    graphique_.redessine();
}

void ModesRepresentation::grisedegriseparametres() {
    const std::optional<Curseur> balaye =
        description(moteur_.programme().mesures.moderepresentation).balaye;
    // Group g also selects cm_.legendes[g], so the order here must match the captions:
    // temperature, pH, enzyme, substrate. The other-molecule slider is never greyed.
    const std::array<std::tuple<Curseur, QSlider*, QLabel*>, 4> groupes{{
        {Curseur::temperature, c_.hscrtemperature, c_.lbltemperature},
        {Curseur::ph, c_.hscrph, c_.lblph},
        {Curseur::enzyme, c_.hscrenzyme, c_.lblenzyme},
        {Curseur::substrat, c_.hscsubstrat, c_.lblsubstrat},
    }};
    for (size_t g = 0; g < groupes.size(); ++g) {
        const auto& [curseur, s, valeur] = groupes[g];
        // A mode that sweeps nothing has an empty balaye, which compares unequal to every slider,
        // so all four groups are enabled.
        const bool actif = balaye != curseur;
        s->setEnabled(actif);
        valeur->setEnabled(actif);
        cm_.legendes[g]->setEnabled(actif);
    }
}

// A sweep draws its points as they come, every one joined, in the experiment's colour.
void ModesRepresentation::trace(int i, int k) {
    SurfaceDessin& zone = *graphique_.graphique().surfaces().zone;
    const QColor& couleur = graphique_.etat().couleurcourbe[size_t(k)];
    // tabvaleur[i][k] is point i of experiment k, the value plotted on y.
    const float vitesse = moteur_.programme().mesures.tabvaleur[size_t(i)][size_t(k)];
    // The first point (i == 0) starts the curve at x = 0; ligneversa joins each later point, given
    // with its index i, to the curve.
    if (i == 0)
        zone.point(0, vitesse, couleur);
    else
        zone.ligneversa(i, vitesse, couleur);
}

} // namespace orvane
