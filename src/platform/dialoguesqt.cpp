#include "platform/dialoguesqt.h"

#include "platform/surfaceqt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

namespace orvane {

QString filtreqt(const QString& filtre) {
    const QStringList parties = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2)
        filtres << QStringLiteral("%1 (%2)").arg(parties[i], parties[i + 1]);
    return filtres.join(QStringLiteral(";;"));
}

ReponseMessage DialoguesQt::message(const QString& texte, const QString& titre,
                                    BoutonsMessage boutons) {
    QMessageBox boite(parent_);
    boite.setWindowTitle(titre.isEmpty() ? titreapplication() : titre);
    boite.setText(texte);
    if (boutons == BoutonsMessage::ouinon) {
        boite.setIcon(QMessageBox::Question);
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return boite.exec() == QMessageBox::Yes ? ReponseMessage::oui : ReponseMessage::non;
    }
    boite.setStandardButtons(QMessageBox::Ok);
    boite.exec();
    return ReponseMessage::ok;
}

std::optional<QString> DialoguesQt::fichierouvrir(const QString& titre, const QString& filtre,
                                                  const QString& nominitial) {
    const QString nom = QFileDialog::getOpenFileName(
        parent_, titre, nominitial.contains('*') ? QString() : nominitial, filtreqt(filtre));
    return nom.isEmpty() ? std::nullopt : std::optional(nom);
}

std::optional<QString> DialoguesQt::fichierenregistrer(const QString& titre, const QString& filtre,
                                                       const QString& nominitial) {
    const QString nom = QFileDialog::getSaveFileName(
        parent_, titre, nominitial.contains('*') ? QString() : nominitial, filtreqt(filtre));
    return nom.isEmpty() ? std::nullopt : std::optional(nom);
}

std::optional<Couleur> DialoguesQt::couleur(Couleur initiale) {
    const QColor c = QColorDialog::getColor(versqcolor(initiale), parent_);
    if (!c.isValid())
        return std::nullopt;
    return couleurrvb(c.red(), c.green(), c.blue());
}

bool DialoguesQt::configurerimprimante() {
    if (!imprimante_)
        return false;
    QPageSetupDialog dialogue(imprimante_, parent_);
    return dialogue.exec() == QDialog::Accepted;
}

} // namespace orvane
