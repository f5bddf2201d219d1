// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/commandesenigme.h"

#include "files/ecritureatomique.h"
#include "files/feuilleenigme.h"
#include "files/variantesenigme.h"
#include "windows/dlgenigme.h"
#include "windows/feuilleprofesseur.h"
#include "windows/messagesauvegarde.h"

#include <QCoreApplication>

namespace orvane {

void commandeenigme(QWidget& parent, Dialogues& dialogues, const TablesPh& tableph,
                    const Enigme& base, bool feuille) {
    // Nothing is asked or written if the naming dialog is not accepted.
    DlgEnigme choix(&parent);
    if (choix.exec() != QDialog::Accepted)
        return;
    Enigme e = base;
    e.nomaffiche = choix.nomaffiche();
    // The variants all derive from `base` with the chosen display name.
    const std::vector<Enigme> liste = variantes(e, choix.plages());
    // The first file that could not be written, and why.
    QString echec;
    ResultatEcriture ecrit;
    // A failure is recorded only while `ecrit` still reads as success, so the first failing path
    // and its reason are kept while later files are still written.
    const auto ecritfichier = [&](const QString& chemin, const QByteArray& octets) {
        const ResultatEcriture r = ecritatomique(chemin, octets);
        if (!r && ecrit) {
            echec = chemin;
            ecrit = r;
        }
    };
    if (feuille) {
        const auto chemin = dialogues.fichierenregistrer(
            QCoreApplication::translate("commandesenigme", "Feuille du professeur"),
            QCoreApplication::translate("commandesenigme", "Document PDF|*.pdf"),
            QStringLiteral("*.pdf"));
        // Cancelling the file dialog writes nothing.
        if (!chemin)
            return;
        std::vector<ValeursVraies> valeurs;
        for (const Enigme& v : liste)
            valeurs.push_back(valeursvraies(v, tableph));
        ecritfichier(*chemin, pdffeuilleprofesseur(e.nomaffiche, valeurs));
    } else {
        const auto chemin = dialogues.fichierenregistrer(
            QCoreApplication::translate("commandesenigme", "Enregistrer comme énigme"),
            QCoreApplication::translate("commandesenigme", "Énigme Orvane|*.orvx"),
            QStringLiteral("*.orvx"));
        if (!chemin)
            return;
        // "x.orvx" or "x.ORVX" loses its five-character extension, so variant code "B" is written
        // as "x-B.orvx"; any other name keeps its full text before "-B.orvx".
        QString racine = *chemin;
        if (racine.endsWith(QStringLiteral(".orvx"), Qt::CaseInsensitive))
            racine.chop(5);
        for (const Enigme& v : liste)
            ecritfichier(racine + u'-' + v.code + QStringLiteral(".orvx"), ecritenigme(v));
    }
    // At most one message, naming the first file that failed.
    if (!ecrit)
        dialogues.message(messagesauvegarde(echec, ecrit.raison));
}

} // namespace orvane
