// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/commandesrapport.h"

#include "files/ecritureatomique.h"
#include "model/formats.h"
#include "printing/ecriturerapport.h"
#include "windows/messagesauvegarde.h"
#include "windows/miseaechelle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

namespace orvane {

// Only the references and the scale function are kept; `echelle` is called again each time the
// dialog opens, so the dialog takes the window's scale at that moment.
CommandesRapport::CommandesRapport(const Programme& programme, Dialogues& dialogues,
                                   CadreGraphique& graphique, QWidget& fenetre,
                                   std::function<double()> echelle)
    : p_(programme), dialogues_(dialogues), graphique_(graphique), fenetre_(fenetre),
      echelle_(std::move(echelle)) {}

void CommandesRapport::compterendu() {
    // The last choices come back, but the date is set to today on every opening rather than to the
    // one typed last time.
    ChoixRapport initial = dernier_;
    initial.date = QDate::currentDate();
    // With no analysis kept yet, the dialog's analyses box is disabled and unticked.
    const bool analyses = !analyses_.sections().empty();
    DlgRapport dialogue(p_.mesures, initial, analyses, &fenetre_);
    suitechelle(dialogue, echelle_(), true);
    // A cancelled dialog leaves `dernier_` untouched, so what was typed in it is not kept.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    const ChoixRapport choix = dialogue.choix();
    // The choices are kept before the file is asked for, so they survive even if the file dialog
    // is cancelled.
    dernier_ = choix;
    // With no analyses, the disabled box gave false; storing true then keeps the box ticked once
    // analyses exist. For example, analyses empty and choix.analyses false gives dernier_.analyses
    // true.
    dernier_.analyses = choix.analyses || !analyses;
    const auto chemin = dialogues_.fichierenregistrer(
        QCoreApplication::translate("commandesrapport", "Compte rendu"),
        QCoreApplication::translate("commandesrapport",
                                    "Document PDF|*.pdf|Texte OpenDocument|*.odt"),
        QStringLiteral("*.pdf"));
    // An empty result means the file dialog was cancelled, and nothing is written.
    if (chemin)
        ecrit(choix, *chemin);
}

ContenuRapport CommandesRapport::contenu(const ChoixRapport& choix) {
    const QLocale locale = localeaffichage();
    const Mesures& m = p_.mesures;
    ContenuRapport c;
    c.titre = choix.titre;
    c.noms = choix.noms;
    c.classe = choix.classe;
    c.date = choix.date;
    c.conditions = tableauconditions(m, choix.experiences, locale);
    c.reglages = textesreglages(p_.reglages, locale);
    const QSize taille = graphique_.tailleexport();
    c.graphique.taille = taille;
    // Drawn while the report is written, from the graph as the screen shows it.
    c.graphique.dessine = [this, taille](QPainter& p, const QRectF& place) {
        // Saving and restoring keeps the translation and scale from affecting what is drawn after
        // the graph.
        p.save();
        p.translate(place.topLeft());
        p.scale(place.width() / taille.width(), place.height() / taille.height());
        graphique_.dessineexport(p);
        p.restore();
    };
    if (choix.analyses)
        c.analyses = analyses_.sections();
    const QString echantillons =
        choix.donnees == DonneesRapport::unsurdix
            ? QCoreApplication::translate("commandesrapport", " (un échantillon sur dix)")
            : QString();
    // Each chosen experiment gets one table, in the dialog's order and titled from slot k plus
    // one, so slot 0 is "Expérience 1".
    if (choix.donnees != DonneesRapport::aucune)
        for (int k : choix.experiences)
            c.donnees.emplace_back(
                QCoreApplication::translate("commandesrapport", "Expérience %1").arg(k + 1) +
                    echantillons,
                tableaudonnees(m, k, choix.donnees, locale));
    return c;
}

bool CommandesRapport::ecrit(const ChoixRapport& choix, const QString& chemin) {
    const ContenuRapport c = contenu(choix);
    const bool odt =
        QFileInfo(chemin).suffix().compare(QStringLiteral("odt"), Qt::CaseInsensitive) == 0;
    const QByteArray octets = odt ? rapportodt(c) : rapportpdf(c);
    const ResultatEcriture ecrit =
        octets.isEmpty() ? ResultatEcriture{RaisonEchec::autre} : ecritatomique(chemin, octets);
    if (!ecrit)
        dialogues_.message(messagesauvegarde(chemin, ecrit.raison));
    return bool(ecrit);
}

} // namespace orvane
