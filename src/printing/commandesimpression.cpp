// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/commandesimpression.h"

#include "platform/fileimpression.h"
#include "printing/impressionfenetre.h"
#include "printing/impressionfichier.h"
#include "printing/impressiontableau.h"

#include <QApplication>

namespace orvane {

CommandesImpression::CommandesImpression(QWidget& fenetreprincipale, Dialogues& dialogues,
                                         QObject* parent)
    : QObject(parent), fenetreprincipale_(fenetreprincipale), dialogues_(dialogues) {
    // Single shot gives one print per command; calling copieecran again within the second restarts
    // the countdown, so only one print follows.
    delaitimer_.setSingleShot(true);
    connect(&delaitimer_, &QTimer::timeout, this, &CommandesImpression::delaiecoule);
}

void CommandesImpression::copieecran() {
    delaitimer_.setInterval(1000);
    delaitimer_.start();
}

void CommandesImpression::delaiecoule() {
    QWidget* active = QApplication::activeWindow();
    // Falls back to the main window when no window of the application is active at that moment.
    imprime(active ? *active : fenetreprincipale_, hauteurimpressionfenetre);
}

void CommandesImpression::configurerimprimante() {
    dialogues_.configurerimprimante(imprimante_);
}

bool CommandesImpression::envoie(const std::function<bool(QPrinter&)>& dessin) {
    const EnvoiImpression envoi(imprimante_);
    // A queue that refuses jobs stops here, before anything is drawn.
    if (!envoi.fileaccepte())
        return false;
    // A set output file name means a PDF export, which takes the file path instead of the queue.
    if (!imprimante_.outputFileName().isEmpty())
        return imprimedansfichier(imprimante_, dessin);
    // The job's creation is checked only after the drawing succeeded; a failed drawing returns
    // false without that check.
    return dessin(imprimante_) && envoi.travailcree();
}

bool CommandesImpression::imprime(QWidget& fenetre, double hauteur) {
    if (envoie([&](QPrinter& imprimante) { return imprimefenetre(fenetre, imprimante, hauteur); }))
        return true;
    // Every failure, whether a refused queue, the file path or the drawing, ends in this one
    // message.
    dialogues_.message(tr("Impossible d'imprimer"), tr("Impression..."));
    return false;
}

void CommandesImpression::imprimetableau(const Mesures& m, int k) {
    // The qualification reaches the free function, which this member of the same name would
    // otherwise hide.
    if (!envoie([&](QPrinter& imprimante) { return orvane::imprimetableau(m, k, imprimante); }))
        dialogues_.message(tr("Impossible d'imprimer..."), QStringLiteral("Orvane"));
}

} // namespace orvane
