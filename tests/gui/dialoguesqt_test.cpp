// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialoguesqt.h"
#include "platform/dossierdonnees.h"
#include "support/constatdialogues.h"
#include "support/enfant.h"
#include "support/imprimeqt.h"
#include "support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#endif

namespace orvane {
namespace {

// Removes the ampersand that marks a keyboard mnemonic, so a button shown as "&Non" compares equal
// to "Non"; the argument is a copy, so the caller's text is untouched.
QString sanstouche(QString texte) {
    return texte.remove(QLatin1Char('&'));
}

// Types a name in the file dialog and presses its accept button, as a user would.
void tapeetvalide(QWidget* w, const QString& nom) {
    // On a failed cast or lookup, ASSERT_NE ends only this helper and records a fatal failure for
    // the running test.
    auto* dialogue = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogue, nullptr);
    // The name field is found by the object name that the toolkit's own widget-based file dialog
    // gives it, so this helper depends on that dialog rather than a platform one.
    auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(saisie, nullptr);
    saisie->setText(nom);
    // Going through the dialog's accept slot runs the same name checks as pressing its Open or
    // Save button, overwrite question included, whereas closing it directly would skip them.
    QMetaObject::invokeMethod(dialogue, "accept");
}

// An empty title makes message fall back to the title given by definirtitreapplication, while an
// explicit title is used as it is.
TEST(DialoguesQt, MessagesCarryTheApplicationTitleWhenTheyHaveNone) {
    DialoguesQt d;
    d.definirtitreapplication(QStringLiteral("Orvane V3"));
    QString titre, texte;
    // The handler is armed before the call that shows the box, because that call blocks until the
    // box closes; clicking No is what lets it return.
    test::surlemodal([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boite, nullptr);
        titre = boite->windowTitle();
        texte = boite->text();
        boite->button(QMessageBox::No)->click();
    });
    // The empty braces pass an empty title, which is the case that needs the fallback.
    EXPECT_EQ(d.message(QStringLiteral("Question ?"), {}, BoutonsMessage::ouinon),
              ReponseMessage::non);
    EXPECT_EQ(titre, QStringLiteral("Orvane V3"));
    EXPECT_EQ(texte, QStringLiteral("Question ?"));

    test::surlemodal([&](QWidget* w) {
        titre = w->windowTitle();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(d.message(QStringLiteral("Q"), QStringLiteral("Orvane"), BoutonsMessage::ouinon),
              ReponseMessage::oui);
    EXPECT_EQ(titre, QStringLiteral("Orvane"));
}

// The toolkit's own texts are French even where the system speaks English.
TEST(DialoguesQt, ToolkitTextsAreFrenchUnderAnEnglishLocale) {
    // The default locale is set to English only for this test and put back to C at its end, so
    // later tests still see the C locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialoguesQt d;
    QStringList boutons;
    test::surlemodal([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boite, nullptr);
        for (QAbstractButton* b : boite->buttons())
            boutons << sanstouche(b->text());
        boite->button(QMessageBox::No)->click();
    });
    d.message(QStringLiteral("Voulez vous vraîment quitter?"), QStringLiteral("Orvane"),
              BoutonsMessage::ouinon);
    // Sorting makes the check independent of the order in which the style lays out the buttons.
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{"Non", "Oui"}));

    QStringList textes;
    // A file dialog has no list of its buttons, so every push button in it is gathered; reject
    // closes it as Cancel would.
    test::surlemodal([&](QWidget* w) {
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            textes << sanstouche(b->text());
        qobject_cast<QDialog*>(w)->reject();
    });
    d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                         QStringLiteral("*.orv"));
    // Contains is used rather than equality because the file dialog holds other push buttons as
    // well; on failure, the gathered texts are printed joined by commas.
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join(',').toStdString();
    EXPECT_FALSE(textes.contains(QStringLiteral("Cancel"))) << textes.join(',').toStdString();
    QLocale::setDefault(QLocale::c());
}

// The filter argument pairs a label with a pattern, separated by a bar, and the dialog shows
// "Orvane|*.orv" as "Orvane (*.orv)".
TEST(DialoguesQt, OpeningTakesTheNameAsTypedAndReportsCancel) {
    DialoguesQt d;
    QString titre;
    QStringList filtres;
    test::surlemodal([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogue, nullptr);
        titre = dialogue->windowTitle();
        filtres = dialogue->nameFilters();
        // The typed path has no extension and names no file, yet opening returns it unchanged:
        // neither completion nor an existence check applies to opening.
        tapeetvalide(w, QStringLiteral("/tmp/absent-sans-extension"));
    });
    const auto nom = d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                                     QStringLiteral("*.orv"));
    EXPECT_EQ(titre, QStringLiteral("Ouvrir"));
    EXPECT_EQ(filtres, QStringList{QStringLiteral("Orvane (*.orv)")});
    ASSERT_TRUE(nom);
    EXPECT_EQ(*nom, QStringLiteral("/tmp/absent-sans-extension"));

    // A rejected dialog gives an empty result, which tests false.
    test::surlemodal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                                      QStringLiteral("*.orv")));
}

TEST(DialoguesQt, SavingAddsTheExtensionAndAsksAboutTheFinalName) {
    // An empty TP1.orv is created so that a later save typed as "TP1" lands on an existing file
    // once completed.
    QTemporaryDir dossier;
    const QString existant = dossier.filePath(QStringLiteral("TP1.orv"));
    QFile f(existant);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DialoguesQt d;
    // Each call arms a handler that types the given name, then runs a save with the .orv filter;
    // the handler keeps its own copy of the typed name.
    const auto enregistre = [&](const QString& tape) {
        test::surlemodal([=](QWidget* w) { tapeetvalide(w, tape); });
        return d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                                    QStringLiteral("*.orv"));
    };
    // ".2" is not the filter's extension, so ".orv" is added after it, giving "TP1.2.orv".
    EXPECT_EQ(enregistre(dossier.filePath(QStringLiteral("TP1.2"))),
              dossier.filePath(QStringLiteral("TP1.2.orv")));
    // "Essai.ORV" is kept as it is, so the extension matches without regard to case.
    EXPECT_EQ(enregistre(dossier.filePath(QStringLiteral("Essai.ORV"))),
              dossier.filePath(QStringLiteral("Essai.ORV")));
    // With several file types, the one chosen in the dialog gives the extension.
    test::surlemodal([&](QWidget* w) {
        // Picking the SVG type before accepting makes ".svg" the extension added, although "*.png"
        // is passed as the third argument.
        qobject_cast<QFileDialog*>(w)->selectNameFilter(QStringLiteral("Image SVG (*.svg)"));
        tapeetvalide(w, dossier.filePath(QStringLiteral("graphe")));
    });
    EXPECT_EQ(d.fichierenregistrer(QStringLiteral("Exporter le graphique"),
                                   QStringLiteral("Image PNG|*.png|Image SVG|*.svg"),
                                   QStringLiteral("*.png")),
              dossier.filePath(QStringLiteral("graphe.svg")));

    // "TP1" names an existing file once completed: the question is about TP1.orv, in French;
    // answering no leaves the file dialog open.
    QString question;
    // Each handler arms the next before the action that shows its window: the file-dialog handler
    // arms the question handler and then types; the question handler clicks No and arms a last
    // handler that cancels the file dialog, which stays open after the No.
    test::quand<QFileDialog>([&](QFileDialog* w) {
        test::quand<QMessageBox>([&](QMessageBox* boite) {
            question = boite->text();
            boite->button(QMessageBox::No)->click();
            test::quand<QFileDialog>([](QFileDialog* w) { w->reject(); });
        });
        tapeetvalide(w, dossier.filePath(QStringLiteral("TP1")));
    });
    // The save ends in the cancel that follows the No, so the result is empty.
    EXPECT_FALSE(d.fichierenregistrer(QStringLiteral("Enregistrer"), QStringLiteral("Orvane|*.orv"),
                                      QStringLiteral("*.orv")));
    // The question names TP1.orv, so the extension is added before the check for an existing file.
    EXPECT_TRUE(question.contains(QStringLiteral("TP1.orv"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("existe déjà"))) << question.toStdString();
}

// A name that ends with one of the dialog's extensions chooses the format, whatever type is
// picked; the picked type's extension completes only a name with none of them.
TEST(DialoguesQt, ATypedExtensionChoosesTheFormat) {
    QTemporaryDir dossier;
    DialoguesQt d;
    const QString rapport = QStringLiteral("Document PDF|*.pdf|Texte OpenDocument|*.odt");
    const QString graphique = QStringLiteral("Image PNG|*.png|Image SVG|*.svg|Document PDF|*.pdf");
    struct Cas {
        QString filtre, choisi, tape, attendu;
    };
    // In the first case PDF is picked but "cr.odt" stays as typed, because .odt is one of this
    // dialog's extensions; ".ancien" is not one, so "x.svg.ancien" gets ".png" added.
    const Cas cas[] = {
        {rapport, QStringLiteral("Document PDF (*.pdf)"), QStringLiteral("cr.odt"),
         QStringLiteral("cr.odt")},
        {rapport, QStringLiteral("Document PDF (*.pdf)"), QStringLiteral("CR.ODT"),
         QStringLiteral("CR.ODT")},
        {rapport, QStringLiteral("Texte OpenDocument (*.odt)"), QStringLiteral("cr.pdf"),
         QStringLiteral("cr.pdf")},
        {rapport, QStringLiteral("Texte OpenDocument (*.odt)"), QStringLiteral("cr"),
         QStringLiteral("cr.odt")},
        {graphique, QStringLiteral("Image PNG (*.png)"), QStringLiteral("x.svg"),
         QStringLiteral("x.svg")},
        {graphique, QStringLiteral("Image PNG (*.png)"), QStringLiteral("x.svg.ancien"),
         QStringLiteral("x.svg.ancien.png")},
        // Not a type this dialog writes: the picked one is added.
        {graphique, QStringLiteral("Image SVG (*.svg)"), QStringLiteral("x.odt"),
         QStringLiteral("x.odt.svg")},
    };
    for (const Cas& c : cas) {
        // Labels any failure with the typed name and the picked type of the case being run.
        SCOPED_TRACE((c.tape + QStringLiteral(" as ") + c.choisi).toStdString());
        // The handler captures the case by reference; this is sound because it runs during this
        // iteration's save call.
        test::surlemodal([&](QWidget* w) {
            qobject_cast<QFileDialog*>(w)->selectNameFilter(c.choisi);
            tapeetvalide(w, dossier.filePath(c.tape));
        });
        EXPECT_EQ(
            d.fichierenregistrer(QStringLiteral("Compte rendu"), c.filtre, QStringLiteral("*.pdf")),
            dossier.filePath(c.attendu));
    }
}

// The practicals' folder is in the side bar, found beside the program in the build tree.
TEST(DialoguesQt, OpeningOffersTheExamplesFolder) {
    // An empty examples path would leave the sidebar check below without a real folder to find.
    ASSERT_FALSE(dossierexemples().isEmpty());
    DialoguesQt d;
    QList<QUrl> barre;
    test::surlemodal([&](QWidget* w) {
        barre = qobject_cast<QFileDialog*>(w)->sidebarUrls();
        qobject_cast<QDialog*>(w)->reject();
    });
    d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                    QStringLiteral("*.orv"));
    // The sidebar holds URLs, so the folder is compared in its file-URL form.
    EXPECT_TRUE(barre.contains(QUrl::fromLocalFile(dossierexemples())));
}

TEST(DialoguesQt, DialogsStartInTheFolderLastUsed) {
    QTemporaryDir dossier;
    DialoguesQt d;
    test::surlemodal(
        [&](QWidget* w) { tapeetvalide(w, dossier.filePath(QStringLiteral("a.csv"))); });
    // If this save failed, no folder would be remembered, and the starting-folder check would mean
    // nothing.
    ASSERT_TRUE(d.fichierenregistrer(QStringLiteral("Exporter CSV"),
                                     QStringLiteral("Format CSV|*.csv"), QStringLiteral("*.csv")));
    QString depart;
    test::surlemodal([&](QWidget* w) {
        depart = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        qobject_cast<QDialog*>(w)->reject();
    });
    d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                    QStringLiteral("*.orv"));
    // Both sides go through absolutePath so that differently written forms of the same path
    // compare equal.
    EXPECT_EQ(depart, QDir(dossier.path()).absolutePath());
}

#ifdef Q_OS_UNIX

// Once a file is opened from a folder the user may not write to (the installed practicals), a
// save starts in the user's documents folder, or their home when they have none; opening still
// starts where the file was. That folder is a read-only disk of a child's own, which not even
// root may write to, and the child's home a folder of the test's.
TEST(DialoguesQt, SavesStartInAFolderTheUserMayWriteTo) {
    // This test runs twice: the parent branch further down relaunches the program as a child with
    // this role, and only the child takes this branch.
    if (test::roleenfant() == QStringLiteral("exemples-proteges")) {
        const QString exemples = qEnvironmentVariable("ORVANE_DOSSIER");
        // The child is root only inside its own user and mount namespaces, so the read-only tmpfs
        // hides the examples folder from this process alone; if the mount fails, the test is
        // skipped.
        if (mount("tmpfs", exemples.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a read-only tmpfs: " << std::strerror(errno);
        DialoguesQt d;
        // Records the folder that an open or save dialog starts in, chosen by the flag as the
        // checks below use it, then cancels that dialog.
        const auto depart = [&](bool enregistrer) {
            QString dossier;
            test::surlemodal([&](QWidget* w) {
                dossier = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
                qobject_cast<QDialog*>(w)->reject();
            });
            test::dialoguefichier(d, enregistrer);
            return dossier;
        };
        // Opening a file here makes the read-only folder the last one used, which is the case
        // under test.
        test::surlemodal(
            [&](QWidget* w) { tapeetvalide(w, exemples + QStringLiteral("/TP1.orv")); });
        ASSERT_TRUE(d.fichierouvrir(QStringLiteral("Ouvrir"), QStringLiteral("Orvane|*.orv"),
                                    QStringLiteral("*.orv")));
        EXPECT_EQ(depart(false), exemples);
        const QString maison = qEnvironmentVariable("HOME");
        // The temporary home has no Documents folder yet, so a save starts in the home itself.
        EXPECT_EQ(depart(true), maison);
        // Documents is created only after the home check, so one child covers both cases.
        ASSERT_TRUE(QDir(maison).mkdir(QStringLiteral("Documents")));
        EXPECT_EQ(depart(true), maison + QStringLiteral("/Documents"));
        // The child stops here so that it does not run the parent branch and relaunch itself.
        return;
    }
    // The parent gives the child an examples folder, a home folder and a configuration folder, all
    // inside one temporary folder.
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Exemples")));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("maison")));
    const QString maison = dossier.filePath(QStringLiteral("maison"));
    const auto enfant = test::relanceenfant(
        QStringLiteral("exemples-proteges"),
        {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
         QStringLiteral("--mount")},
        {{QStringLiteral("ORVANE_DOSSIER"), dossier.filePath(QStringLiteral("Exemples"))},
         {QStringLiteral("HOME"), maison},
         {QStringLiteral("XDG_CONFIG_HOME"), maison + QStringLiteral("/.config")}});
    // Where no namespace of its own can be made, the child never starts its test.
    if (enfant.saute || (!enfant.lance && enfant.sortie.startsWith("unshare")))
        GTEST_SKIP() << "no private read-only disk can be mounted here: "
                     << enfant.sortie.right(400).toStdString();
    EXPECT_TRUE(enfant.reussi) << enfant.sortie.toStdString();
}

#endif

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// The toolkit's print dialog in set-up mode: a PDF file and the landscape orientation chosen
// there are kept by the printer; a cancel keeps nothing.
TEST(DialoguesQtImprimante, SetUpKeepsTheChoicesOnlyWhenAccepted) {
    // The printer starts in portrait with the default colour mode, so that any change made by the
    // dialog shows.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    DialoguesQt d;
    // Grayscale is clicked and the dialog then cancelled; the checks after the call show that a
    // cancel applies no choice made in the dialog.
    test::quand<QPrintDialog>([&](QPrintDialog* w) {
        w->findChild<QRadioButton*>(QStringLiteral("grayscale"))->click();
        w->reject();
    });
    EXPECT_FALSE(d.configurerimprimante(imprimante));
    EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(imprimante.colorMode(), QPrinter::Color);

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("tp.pdf"));
    QString titre, ok;
    // This second dialog is accepted, so its choices are expected to reach the printer.
    test::quand<QPrintDialog>([&](QPrintDialog* w) {
        titre = w->windowTitle();
        auto* boutons = w->findChild<QDialogButtonBox*>();
        ok = boutons->button(QDialogButtonBox::Ok)->text();
        auto* imprimantes = w->findChild<QComboBox*>(QStringLiteral("printers"));
        imprimantes->setCurrentIndex(imprimantes->count() - 1); // the PDF file, listed last
        w->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        // The properties dialog is armed before Properties is clicked, because that click blocks
        // until it closes; the OK click is posted with singleShot so it runs after the properties
        // dialog has returned, and the button box pointer is captured by value because this
        // handler outlives the outer one's scope.
        test::quand<QDialog>([boutons](QDialog* proprietes) {
            auto* paysage = proprietes->findChild<QRadioButton*>(QStringLiteral("landscape"));
            ASSERT_NE(paysage, nullptr);
            paysage->click();
            proprietes->accept();
            QTimer::singleShot(0, [boutons] { boutons->button(QDialogButtonBox::Ok)->click(); });
        });
        w->findChild<QPushButton*>(QStringLiteral("properties"))->click();
    });
    EXPECT_TRUE(d.configurerimprimante(imprimante));
    EXPECT_EQ(titre, QStringLiteral("Imprimer"));
    EXPECT_EQ(ok, QStringLiteral("OK"));
    EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Landscape);
    // Choosing the last printer entry and a file name is what gives the PDF format and output
    // path.
    EXPECT_EQ(imprimante.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(imprimante.outputFileName(), pdf);
}

} // namespace
} // namespace orvane
