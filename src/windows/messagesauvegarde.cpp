// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/messagesauvegarde.h"

#include <QCoreApplication>
#include <QDir>

namespace orvane {

namespace {

// Each reason maps to its untranslated French text. QT_TRANSLATE_NOOP only marks the text for the
// translation tool under the "messagesauvegarde" context. messagesauvegarde then translates it in
// that same context, so the two context strings must stay equal.
const char* texteraison(RaisonEchec raison) {
    switch (raison) {
    case RaisonEchec::dossierabsent:
        return QT_TRANSLATE_NOOP("messagesauvegarde", "son dossier n'existe pas");
    case RaisonEchec::droitsrefuses:
        return QT_TRANSLATE_NOOP("messagesauvegarde",
                                 "vous n'avez pas le droit d'écrire à cet endroit");
    case RaisonEchec::lectureseule:
        return QT_TRANSLATE_NOOP("messagesauvegarde", "le disque est en lecture seule");
    case RaisonEchec::dossier:
        return QT_TRANSLATE_NOOP("messagesauvegarde", "ce nom est celui d'un dossier");
    case RaisonEchec::pasfichierordinaire:
        return QT_TRANSLATE_NOOP("messagesauvegarde", "ce n'est pas un fichier ordinaire");
    case RaisonEchec::disqueplein:
        return QT_TRANSLATE_NOOP("messagesauvegarde", "le disque est plein");
    case RaisonEchec::tropvolumineux:
        return QT_TRANSLATE_NOOP("messagesauvegarde",
                                 "le fichier dépasse la taille que le système permet d'écrire");
    // aucune and autre, like any value not listed, fall through to the generic "erreur d'écriture"
    // returned after the switch.
    case RaisonEchec::aucune:
    case RaisonEchec::autre:
        break;
    }
    return QT_TRANSLATE_NOOP("messagesauvegarde", "erreur d'écriture");
}

} // namespace

// The path is shown with the platform's separators. For example, on Windows "C:/x/a.csv" with
// disqueplein gives "Impossible de sauvegarder le fichier « C:\x\a.csv » : le disque est plein."
QString messagesauvegarde(const QString& chemin, RaisonEchec raison) {
    return QCoreApplication::translate("messagesauvegarde",
                                       "Impossible de sauvegarder le fichier « %1 » : %2.")
        .arg(QDir::toNativeSeparators(chemin),
             QCoreApplication::translate("messagesauvegarde", texteraison(raison)));
}

} // namespace orvane
