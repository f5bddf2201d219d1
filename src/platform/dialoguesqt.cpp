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

namespace {

// The name is used as typed: no suffix is added, and opening does not insist that it exist
// (a missing file is then reported by the caller like any unreadable one).
std::optional<QString> fichier(QWidget* parent, QFileDialog::AcceptMode mode, const QString& titre,
                               const QString& filtre, const QString& nominitial) {
    QFileDialog dialogue(parent, titre, QString(), filtreqt(filtre));
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (!nominitial.contains(QLatin1Char('*')))
        dialogue.selectFile(nominitial);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogue.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> DialoguesQt::fichierouvrir(const QString& titre, const QString& filtre,
                                                  const QString& nominitial) {
    return fichier(parent_, QFileDialog::AcceptOpen, titre, filtre, nominitial);
}

std::optional<QString> DialoguesQt::fichierenregistrer(const QString& titre, const QString& filtre,
                                                       const QString& nominitial) {
    return fichier(parent_, QFileDialog::AcceptSave, titre, filtre, nominitial);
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
