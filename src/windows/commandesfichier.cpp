// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/commandesfichier.h"

#include "files/ecritureatomique.h"
#include "files/exportcsv.h"
#include "files/fichierenigme.h"
#include "files/fichierexperiences.h"
#include "files/lecturebornee.h"
#include "files/sceau.h"
#include "graph/bornes.h"
#include "graph/couleurs.h"
#include "model/denaturation.h"
#include "printing/exportimage.h"
#include "runner/textestraduits.h"
#include "windows/messagesauvegarde.h"

#include <QComboBox>
#include <QCoreApplication>

namespace orvane {

namespace {

QString traduit(const char* texte) {
    return QCoreApplication::translate("commandesfichier", texte);
}

QString filtreorvane() {
    return traduit(QT_TRANSLATE_NOOP("commandesfichier", "Orvane|*.orv"));
}
QString filtreenigme() {
    return traduit(QT_TRANSLATE_NOOP("commandesfichier", "Énigme Orvane|*.orvx"));
}

QString messagechargement() {
    return traduit(QT_TRANSLATE_NOOP("commandesfichier", "Impossible de charger le fichier"));
}

// An experiment file, or a protected one (a mystery, or an experiment saved with one active).
struct Lecture {
    std::unique_ptr<ContenuFichier> contenu;
    std::optional<LectureEnigme> enigme;
};

// The list's selected entry as the file holds it: its French text.
QString courant(const QComboBox* liste) {
    return textefrancais(liste, liste->currentIndex());
}

std::optional<Lecture> charge(const QString& chemin) {
    // The protected form may hold a whole experiment file and its own few hundred bytes.
    const auto octets = litfichierborne(chemin, taillemaximalefichier + taillemaximalefichier / 4);
    if (!octets)
        return std::nullopt;
    Lecture l;
    if (octets->startsWith(magicsceau)) {
        l.enigme = litfichierenigme(*octets);
        if (!l.enigme)
            return std::nullopt;
    } else {
        if (octets->size() > taillemaximalefichier)
            return std::nullopt;
        l.contenu = litfichier(*octets);
        if (!l.contenu)
            return std::nullopt;
    }
    return l;
}

} // namespace

CommandesFichier::CommandesFichier(MoteurRun& moteur, const ControlesPrincipaux& c,
                                   Dialogues& dialogues, CadreGraphique& graphique,
                                   std::function<void()> vuegraphique,
                                   std::function<void()> montreenigme)
    : moteur_(moteur), p_(moteur.programme()), c_(c), dialogues_(dialogues), graphique_(graphique),
      vuegraphique_(std::move(vuegraphique)), montreenigme_(std::move(montreenigme)) {}

bool CommandesFichier::ecrit(const QString& titre, const QString& filtre, const QString& nominitial,
                             const std::function<QByteArray(const QString&)>& contenu) {
    const auto chemin = dialogues_.fichierenregistrer(titre, filtre, nominitial);
    if (!chemin)
        return false;
    const ResultatEcriture ecrit = ecritatomique(*chemin, contenu(*chemin));
    if (!ecrit)
        dialogues_.message(messagesauvegarde(*chemin, ecrit.raison));
    return bool(ecrit);
}

// While a mystery is active the experiment is saved in the protected form, with its
// definition: the settings it holds are the hidden values.
void CommandesFichier::enregistrer() {
    const bool enigme = !p_.enigme.isEmpty();
    const bool enregistre =
        ecrit(traduit(QT_TRANSLATE_NOOP("commandesfichier", "Enregistrer")),
              enigme ? filtreenigme() : filtreorvane(),
              enigme ? QStringLiteral("*.orvx") : QStringLiteral("*.orv"), [this, enigme](auto&) {
                  const QByteArray fichier = ecritfichier(
                      p_.reglages, p_.mesures,
                      {courant(c_.cboenzyme), courant(c_.cbosubstrat), courant(c_.cboautremol)});
                  return enigme ? ecritexperienceenigme(p_.enigme, fichier) : fichier;
              });
    if (enregistre)
        p_.nonenregistrees = false;
}

void CommandesFichier::exportercsv() {
    ecrit(traduit(QT_TRANSLATE_NOOP("commandesfichier", "Exporter CSV")),
          traduit(QT_TRANSLATE_NOOP("commandesfichier", "Format CSV|*.csv")),
          QStringLiteral("*.csv"), [this](auto&) { return ecritcsv(p_.mesures); });
}

void CommandesFichier::exportergraphique() {
    ecrit(traduit(QT_TRANSLATE_NOOP("commandesfichier", "Exporter le graphique")),
          traduit(QT_TRANSLATE_NOOP("commandesfichier",
                                    "Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf")),
          QStringLiteral("*.png"), [this](const QString& chemin) {
              // A name the dialog did not complete keeps the type the user wrote, or is a PNG.
              const FormatExport format = formatexport(chemin).value_or(FormatExport::png);
              return exporteimage(
                  format, graphique_.tailleexport(),
                  [this](QPainter& p) { graphique_.dessineexport(p); }, QStringLiteral("Orvane"));
          });
}

void CommandesFichier::selectionne(QComboBox* liste, const QString& texte) {
    const int index = indexfrancais(liste, texte);
    if (index >= 0)
        liste->setCurrentIndex(index);
}

void CommandesFichier::ouvrir() {
    const auto chemin =
        dialogues_.fichierouvrir(traduit(QT_TRANSLATE_NOOP("commandesfichier", "Ouvrir")),
                                 filtreorvane() + u'|' + filtreenigme(), QStringLiteral("*.orv"));
    if (chemin)
        ouvrefichier(*chemin);
}

void CommandesFichier::ouvrefichier(const QString& chemin) {
    // The whole file is read and checked before anything of the program changes.
    const std::optional<Lecture> lu = charge(chemin);
    if (!lu) {
        dialogues_.message(messagechargement());
        return;
    }
    if (!lu->enigme) {
        // Leaving a mystery: the main window shows the file's enzyme again.
        const bool enigme = !p_.enigme.isEmpty();
        p_.enigme.clear();
        chargeexperience(*lu->contenu);
        if (enigme && montreenigme_)
            montreenigme_();
        return;
    }
    p_.enigme = lu->enigme->definition;
    if (lu->enigme->contenu)
        chargeexperience(*lu->enigme->contenu);
    else
        p_.reglages = reglagesenigme(lu->enigme->enigme, p_.reglages);
    // The custom enzyme's denaturation temperature in use follows the mystery's.
    recalculetdenat(p_.reglages, p_.alea.tire());
    if (montreenigme_)
        montreenigme_();
}

void CommandesFichier::chargeexperience(const ContenuFichier& contenu) {
    Reglages reglages = contenu.reglages;
    reglages.tdenat = p_.reglages.tdenat;
    p_.reglages = reglages;
    const Mesures& lu = contenu.mesures;
    moteur_.changemode(lu.moderepresentation);
    selectionne(c_.cboenzyme, contenu.listes[0]);
    selectionne(c_.cbosubstrat, contenu.listes[1]);
    selectionne(c_.cboautremol, contenu.listes[2]);

    Mesures& m = p_.mesures;
    m.dernierpoint = lu.dernierpoint;
    m.nomenzyme = lu.nomenzyme;
    m.nomsubstrat = lu.nomsubstrat;
    m.nomautremol = lu.nomautremol;
    m.nomssaisis = lu.nomssaisis;
    m.tabvaleur = lu.tabvaleur;
    m.tabtemperature = lu.tabtemperature;
    m.tabph = lu.tabph;
    m.tabsubstrat = lu.tabsubstrat;
    m.tabenzyme = lu.tabenzyme;
    m.tabautremol = lu.tabautremol;
    vuegraphique_();
    couleursdefaut(graphique_.etat());
    m.numexp = lu.numexp;
    // Loaded is not yet saved: a worksheet's later steps may empty the store.
    p_.nonenregistrees = true;
    montrecourbes(m);
    graphique_.redessine();
}

} // namespace orvane
