// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/commandesfichier.h"

#include "files/ecritureatomique.h"
#include "files/exportcsv.h"
#include "files/fichierexperiences.h"
#include "files/lecturebornee.h"
#include "graph/couleurs.h"
#include "printing/exportimage.h"

#include <QComboBox>

namespace orvane {

namespace {

const QString filtreorvane = QStringLiteral("Orvane|*.orv");

QString messagesauvegarde() {
    return QStringLiteral("Impossible de sauvegarder le fichier");
}
QString messagechargement() {
    return QStringLiteral("Impossible de charger le fichier");
}

std::unique_ptr<ContenuFichier> charge(const QString& chemin) {
    const auto octets = litfichierborne(chemin, taillemaximalefichier);
    return octets ? litfichier(*octets) : nullptr;
}

} // namespace

CommandesFichier::CommandesFichier(MoteurRun& moteur, const ControlesPrincipaux& c,
                                   Dialogues& dialogues, CadreGraphique& graphique,
                                   std::function<void()> vuegraphique)
    : moteur_(moteur), p_(moteur.programme()), c_(c), dialogues_(dialogues), graphique_(graphique),
      vuegraphique_(std::move(vuegraphique)) {}

void CommandesFichier::ecrit(const QString& titre, const QString& filtre, const QString& nominitial,
                             const std::function<QByteArray(const QString&)>& contenu) {
    const auto chemin = dialogues_.fichierenregistrer(titre, filtre, nominitial);
    if (!chemin)
        return;
    if (!ecritatomique(*chemin, contenu(*chemin)))
        dialogues_.message(messagesauvegarde());
}

void CommandesFichier::enregistrer() {
    ecrit(QStringLiteral("Enregistrer"), filtreorvane, QStringLiteral("*.orv"), [this](auto&) {
        return ecritfichier(p_.reglages, p_.mesures,
                            {c_.cboenzyme->currentText(), c_.cbosubstrat->currentText(),
                             c_.cboautremol->currentText()});
    });
}

void CommandesFichier::exportercsv() {
    ecrit(QStringLiteral("Exporter CSV"), QStringLiteral("Format CSV|*.csv"),
          QStringLiteral("*.csv"), [this](auto&) { return ecritcsv(p_.mesures); });
}

void CommandesFichier::exportergraphique() {
    ecrit(QStringLiteral("Exporter le graphique"),
          QStringLiteral("Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf"),
          QStringLiteral("*.png"), [this](const QString& chemin) {
              // A name the dialog did not complete keeps the type the user wrote, or is a PNG.
              const FormatExport format = formatexport(chemin).value_or(FormatExport::png);
              return exporteimage(
                  format, graphique_.tailleexport(),
                  [this](QPainter& p) { graphique_.dessineexport(p); }, QStringLiteral("Orvane"));
          });
}

void CommandesFichier::selectionne(QComboBox* liste, const QString& texte) {
    const int index = liste->findText(texte);
    if (index >= 0)
        liste->setCurrentIndex(index);
}

void CommandesFichier::ouvrir() {
    const auto chemin =
        dialogues_.fichierouvrir(QStringLiteral("Ouvrir"), filtreorvane, QStringLiteral("*.orv"));
    if (chemin)
        ouvrefichier(*chemin);
}

void CommandesFichier::ouvrefichier(const QString& chemin) {
    // The whole file is read and checked before anything of the program changes.
    const std::unique_ptr<ContenuFichier> contenu = charge(chemin);
    if (!contenu) {
        dialogues_.message(messagechargement());
        return;
    }
    Reglages reglages = contenu->reglages;
    reglages.tdenat = p_.reglages.tdenat;
    p_.reglages = reglages;
    const Mesures& lu = contenu->mesures;
    moteur_.changemode(lu.moderepresentation);
    selectionne(c_.cboenzyme, contenu->listes[0]);
    selectionne(c_.cbosubstrat, contenu->listes[1]);
    selectionne(c_.cboautremol, contenu->listes[2]);

    Mesures& m = p_.mesures;
    m.dernierpoint = lu.dernierpoint;
    m.nomenzyme = lu.nomenzyme;
    m.nomsubstrat = lu.nomsubstrat;
    m.nomautremol = lu.nomautremol;
    m.tabvaleur = lu.tabvaleur;
    m.tabtemperature = lu.tabtemperature;
    m.tabph = lu.tabph;
    m.tabsubstrat = lu.tabsubstrat;
    m.tabenzyme = lu.tabenzyme;
    m.tabautremol = lu.tabautremol;
    vuegraphique_();
    couleursdefaut(graphique_.etat());
    m.numexp = lu.numexp;
    graphique_.redessine();
}

} // namespace orvane
