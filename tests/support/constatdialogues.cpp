// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/constatdialogues.h"

#include "platform/dernierdossier.h"
#include "platform/dialoguesqt.h"
#include "platform/dossierdonnees.h"
#include "support/attente.h"
#include "support/traductionsmanquantes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace orvane::test {

bool surmodal(const std::function<bool(QWidget*)>& estle, const std::function<void()>& ouvre,
              const std::function<void(QWidget*)>& action, int delai) {
    bool vu = false;
    QElapsedTimer horloge;
    horloge.start();
    QTimer attente;
    attente.setInterval(10);
    // Each 10 ms tick fires inside the event loop that the modal window runs while `ouvre` blocks
    // in it. A match runs `action` once; any other window is left alone until the deadline, when
    // it is closed so that `ouvre` can return.
    QObject::connect(&attente, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && estle(modal)) {
            // The timer stops before `action` runs, because `action` may spin nested event loops
            // (a wait, another surmodal) in which this lambda would otherwise fire again.
            attente.stop();
            vu = true;
            action(modal);
        } else if (horloge.elapsed() > delai) {
            attente.stop();
            if (modal)
                modal->close();
        }
    });
    attente.start();
    ouvre();
    // When `ouvre` returns without a matching window ever having shown, the timer is stopped here
    // and `vu` stays false.
    attente.stop();
    return vu;
}

namespace {

// The texts of a dialog on each of its tabs in turn.
QStringList textestouslesonglets(QWidget& dialogue) {
    // Only the current page of a tab widget is visible, so each page is made current in turn and
    // its texts are added; the page first shown is put back afterwards.
    QStringList textes = textesvisibles(dialogue);
    for (QTabWidget* onglets : dialogue.findChildren<QTabWidget*>()) {
        if (!onglets->isVisible())
            continue;
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            textes << textesvisibles(dialogue);
        }
        onglets->setCurrentIndex(courant);
    }
    textes.removeDuplicates();
    return textes;
}

bool surecran(const QWidget& w) {
    // A widget flagged WA_DontShowOnScreen can report itself visible without being drawn, so it
    // does not count as on screen.
    return w.isVisible() && !w.testAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

void dialoguefichier(DialoguesQt& d, bool enregistrer) {
    if (enregistrer)
        d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                             QStringLiteral("*.orv"));
    else
        d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                        QStringLiteral("*.orv"));
}

ConstatDialogue constatefichier(DialoguesQt& d, bool enregistrer, const QString& dossier) {
    ConstatDialogue c;
    TraductionsManquantes manquantes;
    // A path inside `dossier` is handed to retientdossier so that the dialog opened next starts in
    // that folder.
    retientdossier(QDir(dossier).filePath(QStringLiteral("x")));
    const auto action = [&](QWidget* w) {
        auto* dialogue = static_cast<QFileDialog*>(w);
        c.qtpropre = surecran(*dialogue);
        // The folder is read by another thread: its rows come a moment later.
        const QDir d(dossier);
        // Its folders and experiment files: the type filter hides the others.
        const int attendues = int(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() +
                                  d.entryList({QStringLiteral("*.orv")}, QDir::Files).size());
        // Example: a folder with one subfolder and one .orv file expects 2 rows. The wait ends
        // once a visible view other than the side bar lists at least 2 under its root, or after 5
        // s; the texts are then read as they stand.
        attends(
            [&] {
                for (const QAbstractItemView* vue : dialogue->findChildren<QAbstractItemView*>())
                    if (vue->isVisible() && vue->objectName() != QStringLiteral("sidebar") &&
                        vue->model()->rowCount(vue->rootIndex()) >= attendues)
                        return true;
                return false;
            },
            5000);
        c.textes = textestouslesonglets(*dialogue);
        c.anglais = manquantes.parmi(c.textes);
        const QString exemples = dossierexemples();
        // Only side bar entries whose folder is named Exemples are counted, and
        // `exemplesduprogramme` becomes true if any of them is the very folder that
        // dossierexemples returns.
        for (const QUrl& url : dialogue->sidebarUrls())
            if (QDir(url.toLocalFile()).dirName() == QStringLiteral("Exemples")) {
                ++c.exemples;
                c.exemplesduprogramme |= url == QUrl::fromLocalFile(exemples);
            }
        // Rejecting closes the dialog, which lets `ouvre`, and so surmodal, return.
        dialogue->reject();
    };
    c.vu = surmodal([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                    [&] { dialoguefichier(d, enregistrer); }, action);
    return c;
}

ConstatDialogue constatecouleur(DialoguesQt& d) {
    ConstatDialogue c;
    TraductionsManquantes manquantes;
    c.vu = surmodal([](QWidget* w) { return qobject_cast<QColorDialog*>(w) != nullptr; },
                    [&] { d.couleur(0x00FFFFFF); },
                    [&](QWidget* w) {
                        c.qtpropre = surecran(*w);
                        c.textes = textestouslesonglets(*w);
                        c.anglais = manquantes.parmi(c.textes);
                        static_cast<QDialog*>(w)->reject();
                    });
    return c;
}

ConstatDialogue constateimprimante(DialoguesQt& d, QPrinter& p, const QString& imprimante) {
    ConstatDialogue c;
    TraductionsManquantes manquantes;
    // Runs on the properties dialog. Its unit comes from the unit list's current data, and
    // `unites` from the left margin's suffix trimmed, so " mm" gives "mm". Each widget is looked
    // up by object name and skipped when it is absent.
    const auto proprietes = [&](QWidget* w) {
        c.textes << textestouslesonglets(*w);
        if (auto* unite = w->findChild<QComboBox*>(QStringLiteral("unitCombo")))
            c.unite = unite->currentData().value<QPageLayout::Unit>();
        if (auto* marge = w->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin")))
            c.unites = marge->suffix().trimmed();
        static_cast<QDialog*>(w)->reject();
    };
    const auto action = [&](QWidget* w) {
        auto* dialogue = static_cast<QPrintDialog*>(w);
        c.qtpropre = surecran(*dialogue);
        auto* liste = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
        if (liste && !imprimante.isEmpty())
            liste->setCurrentIndex(liste->findText(imprimante));
        // The options the dialog folds away show their texts too.
        for (QPushButton* b : dialogue->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().contains(QStringLiteral(">>")))
                b->click();
        c.textes << textestouslesonglets(*dialogue);
        // The properties button opens a second modal window over the print dialog. The inner wait
        // accepts any modal window but the print dialog, and it runs while the outer timer is
        // already stopped.
        if (auto* bouton = dialogue->findChild<QPushButton*>(QStringLiteral("properties")))
            surmodal([dialogue](QWidget* m) { return m != dialogue; },
                     [bouton] { bouton->click(); }, proprietes);
        // Texts from both dialogs were appended, so duplicates are removed before they are checked
        // against the missing translations.
        c.textes.removeDuplicates();
        c.anglais = manquantes.parmi(c.textes);
        dialogue->reject();
    };
    c.vu = surmodal([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
                    [&] { d.configurerimprimante(p); }, action);
    return c;
}

} // namespace orvane::test
