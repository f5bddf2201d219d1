#include "printing/commandesimpression.h"

#include "printing/impressionfenetre.h"
#include "printing/impressiontableau.h"

#include <QApplication>

namespace orvane {

CommandesImpression::CommandesImpression(QWidget& fenetreprincipale, Dialogues& dialogues,
                                         QObject* parent)
    : QObject(parent), fenetreprincipale_(fenetreprincipale), dialogues_(dialogues) {
    delaitimer_.setSingleShot(true);
    connect(&delaitimer_, &QTimer::timeout, this, &CommandesImpression::delaiecoule);
}

void CommandesImpression::copieecran() {
    delaitimer_.setInterval(1000);
    delaitimer_.start();
}

void CommandesImpression::delaiecoule() {
    QWidget* active = QApplication::activeWindow();
    imprime(active ? *active : fenetreprincipale_, hauteurimpressionfenetre);
}

void CommandesImpression::configurerimprimante() {
    dialogues_.configurerimprimante(imprimante_);
}

bool CommandesImpression::imprime(QWidget& fenetre, double hauteur) {
    if (imprimefenetre(fenetre, imprimante_, hauteur))
        return true;
    dialogues_.message(QStringLiteral("Impossible d'imprimer"), QStringLiteral("Impression..."));
    return false;
}

void CommandesImpression::imprimetableau(const Mesures& m, int k) {
    if (!orvane::imprimetableau(m, k, imprimante_))
        dialogues_.message(QStringLiteral("Impossible d'imprimer..."), QStringLiteral("Orvane"));
}

} // namespace orvane
