// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialoguesqt.h"

#include "platform/dernierdossier.h"
#include "platform/dossierdonnees.h"
#include "platform/nomsfichiers.h"
#include "platform/surfaceqt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace orvane {

QString filtreqt(const QString& filtre) {
    const QStringList parties = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2)
        filtres << QStringLiteral("%1 (%2)").arg(parties[i], parties[i + 1]);
    return filtres.join(QStringLiteral(";;"));
}

namespace {

// A dialog's text at the scale of the window it opens over; its layouts follow the text.
void agrandit(QWidget& dialogue, double echelle) {
    if (echelle <= 1)
        return;
    QFont police = dialogue.font();
    police.setPointSizeF(police.pointSizeF() * echelle);
    dialogue.setFont(police);
    // The questions it asks in turn (replace a file?) grow with it.
    dialogue.setAttribute(Qt::WA_WindowPropagation);
}

} // namespace

double DialoguesQt::echelle() const {
    return echelle_ ? echelle_() : 1;
}

ReponseMessage DialoguesQt::message(const QString& texte, const QString& titre,
                                    BoutonsMessage boutons) {
    QMessageBox boite(parent_);
    agrandit(boite, echelle());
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

// A file dialog that saves under the final name: the chosen file type's extension is added to
// a name typed without one of the dialog's extensions, and the overwrite question is asked
// about that final name.
class DialogueFichier : public QFileDialog {
  public:
    DialogueFichier(QWidget* parent, const QString& titre, const QString& filtre)
        : QFileDialog(parent, titre, dernierdossier(), filtreqt(filtre)), filtre_(filtre) {
        // Always the toolkit's own dialog: a desktop's (GNOME's, through the GTK theme) would
        // ignore the program's French texts and its side bar.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    QString nomfinal() const { return nomfinal_.isEmpty() ? selectedFiles().value(0) : nomfinal_; }

    void accept() override {
        const QString tape = selectedFiles().value(0);
        if (acceptMode() == AcceptSave && !tape.isEmpty() && !QFileInfo(tape).isDir()) {
            // The file type chosen in the dialog, whose extension completes a name without one.
            const int rang = std::max<int>(0, nameFilters().indexOf(selectedNameFilter()));
            const QString nom = nomavecextension(tape, filtre_, rang);
            if (QFileInfo::exists(nom) && !confirmeecrasement(nom))
                return;
            nomfinal_ = nom;
        }
        QFileDialog::accept();
    }

  private:
    // The toolkit's own question, in its own (French) words.
    bool confirmeecrasement(const QString& nom) {
        const QString texte = QCoreApplication::translate(
                                  "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(nom).fileName());
        return QMessageBox::warning(this, windowTitle(), texte, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }

    QString filtre_;
    QString nomfinal_;
};

// Opening does not insist that the file exist: a missing file is reported by the caller like
// any unreadable one.
std::optional<QString> fichier(QWidget* parent, QFileDialog::AcceptMode mode, const QString& titre,
                               const QString& filtre, const QString& nominitial, double echelle) {
    DialogueFichier dialogue(parent, titre, filtre);
    agrandit(dialogue, echelle);
    dialogue.setAcceptMode(mode);
    if (const QString depart = dossierenregistrement();
        mode == QFileDialog::AcceptSave && !depart.isEmpty())
        dialogue.setDirectory(depart);
    // The practicals that come with the program, one click away.
    dialogue.setSidebarUrls(barrelaterale(dialogue.sidebarUrls(), dossierexemples()));
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (!nominitial.contains(QLatin1Char('*')))
        dialogue.selectFile(nominitial);
    if (dialogue.exec() != QDialog::Accepted || dialogue.nomfinal().isEmpty())
        return std::nullopt;
    retientdossier(dialogue.nomfinal());
    return dialogue.nomfinal();
}

} // namespace

std::optional<QString> DialoguesQt::fichierouvrir(const QString& titre, const QString& filtre,
                                                  const QString& nominitial) {
    return fichier(parent_, QFileDialog::AcceptOpen, titre, filtre, nominitial, echelle());
}

std::optional<QString> DialoguesQt::fichierenregistrer(const QString& titre, const QString& filtre,
                                                       const QString& nominitial) {
    return fichier(parent_, QFileDialog::AcceptSave, titre, filtre, nominitial, echelle());
}

QList<QUrl> barrelaterale(const QList<QUrl>& retenues, const QString& exemples) {
    const QString cible = exemples.isEmpty() ? QString() : QDir::cleanPath(exemples);
    QList<QUrl> barre;
    for (const QUrl& url : retenues) {
        const QString chemin = QDir::cleanPath(url.toLocalFile());
        const QUrl propre = QUrl::fromLocalFile(chemin);
        if (!url.isLocalFile() || !QFileInfo(chemin).isDir() || barre.contains(propre))
            continue;
        // The practicals of another copy of the program (a build tree, an older install).
        if (chemin != cible && chemin.endsWith(QStringLiteral("/orvane/Exemples")))
            continue;
        barre << propre;
    }
    if (!cible.isEmpty() && !barre.contains(QUrl::fromLocalFile(cible)))
        barre << QUrl::fromLocalFile(cible);
    return barre;
}

ChoixCouleur DialoguesQt::couleur(QColor initiale) {
    QColorDialog dialogue(initiale, parent_);
    agrandit(dialogue, echelle());
    // The toolkit's own, which is always fully expanded; a desktop's would not be.
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    const QColor c = dialogue.selectedColor();
    if (!c.isValid())
        return {ChoixCouleur::Etat::echec, {}};
    return {ChoixCouleur::Etat::choisie, QColor(c.red(), c.green(), c.blue())};
}

bool DialoguesQt::configurerimprimante(QPrinter& imprimante) {
    // Lengths in millimetres, whatever the system's measurement system: the page set-up shows
    // the layout's own units.
    QPageLayout mise = imprimante.pageLayout();
    mise.setUnits(QPageLayout::Millimeter);
    imprimante.setPageLayout(mise);
    QPrintDialog dialogue(&imprimante, parent_);
    agrandit(dialogue, echelle());
    dialogue.setWindowTitle(QCoreApplication::translate("dialoguesqt", "Imprimer"));
    // Set-up only: the choices are kept for later prints, nothing is printed now.
    dialogue.setOptions(QAbstractPrintDialog::PrintToFile |
                        QAbstractPrintDialog::PrintShowPageSize);
    if (auto* boutons = dialogue.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    return dialogue.exec() == QDialog::Accepted;
}

} // namespace orvane
