// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialoguesqt.h"
#include "platform/dossierdonnees.h"
#include "support/constatdialogues.h"
#include "support/enfant.h"
#include "support/modal.h"
#include "support/xvfbprive.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvane {
namespace {

QString lignes(const QStringList& l) {
    return l.join(QLatin1Char('\n'));
}

// A folder as a user's would be: a sub-folder and a text file beside an experiment file.
class DossierUtilisateur {
  public:
    DossierUtilisateur() {
        QDir(dossier.path()).mkdir(QStringLiteral("TP"));
        for (const char* nom : {"notes.txt", "essai.orv"}) {
            QFile f(dossier.filePath(QString::fromLatin1(nom)));
            f.open(QIODevice::WriteOnly);
            f.write("1\n");
        }
    }
    QString chemin() const { return dossier.path(); }

  private:
    QTemporaryDir dossier;
};

// Every text of the open, save, colour and print dialogs is French, lengths in millimetres,
// and the practicals once in the side bar. `desktop` runs: they are the toolkit's own too.
void verifiedialoguesfrancais() {
    DialoguesQt d;
    DossierUtilisateur dossier;
    for (bool enregistrer : {false, true}) {
        SCOPED_TRACE(enregistrer ? "save" : "open");
        const test::ConstatDialogue c = test::constatefichier(d, enregistrer, dossier.chemin());
        ASSERT_TRUE(c.vu) << "no file dialog within 15 s";
        EXPECT_TRUE(c.qtpropre) << "the desktop's file dialog stood in for the toolkit's";
        EXPECT_EQ(lignes(c.anglais), QString()) << "English texts";
        EXPECT_TRUE(c.textes.contains(QStringLiteral("Dossier"))) << lignes(c.textes).toStdString();
        EXPECT_EQ(c.exemples, 1);
        EXPECT_TRUE(c.exemplesduprogramme);
    }
    {
        SCOPED_TRACE("colour");
        const test::ConstatDialogue c = test::constatecouleur(d);
        ASSERT_TRUE(c.vu) << "no colour dialog within 15 s";
        EXPECT_TRUE(c.qtpropre) << "the desktop's colour dialog stood in for the toolkit's";
        EXPECT_EQ(lignes(c.anglais), QString()) << "English texts";
        // Fully expanded: the custom colour editor shows with the basic colours.
        EXPECT_TRUE(c.textes.contains(QStringLiteral("&Rouge :")))
            << lignes(c.textes).toStdString();
    }
    {
        SCOPED_TRACE("printer set-up");
        QPrinter imprimante(QPrinter::HighResolution);
        const test::ConstatDialogue c = test::constateimprimante(d, imprimante);
        ASSERT_TRUE(c.vu) << "no print dialog within 15 s";
        EXPECT_TRUE(c.qtpropre);
        EXPECT_EQ(lignes(c.anglais), QString()) << "English texts";
        EXPECT_EQ(c.unite, QPageLayout::Millimeter);
        EXPECT_EQ(c.unites, QStringLiteral("mm"));
    }
}

// Under an English locale, where the toolkit would show inches and English leftovers.
TEST(DialoguesFrancais, EveryTextIsFrenchUnderAnEnglishLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    verifiedialoguesfrancais();
    QLocale::setDefault(QLocale::c());
}

// A GNOME desktop with the GTK theme, a common school set-up, in English: the toolkit would
// hand the file and colour dialogs to the desktop. Only a real X server loads a desktop theme.
TEST(DialoguesFrancais, TheToolkitsOwnDialogsOnAGnomeDesktopInEnglish) {
    if (test::roleenfant() == QStringLiteral("bureau-gnome"))
        return verifiedialoguesfrancais();
    const QString theme = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platformthemes/libqgtk3.so");
    if (!QFileInfo::exists(theme))
        GTEST_SKIP() << "the GTK theme is not installed (Debian package qt6-gtk-platformtheme)";
    test::XvfbPrive x;
    if (x.echec())
        GTEST_SKIP() << "no X server: " << x.echec()->toStdString();
    const test::ResultatEnfant r = test::relanceenfant(QStringLiteral("bureau-gnome"), {},
                                                       {{"ORVANE_PLATEFORME", "xcb"},
                                                        {"DISPLAY", x.affichage()},
                                                        {"XDG_CURRENT_DESKTOP", "GNOME"},
                                                        {"QT_QPA_PLATFORMTHEME", ""},
                                                        {"LANG", "en_US.UTF-8"},
                                                        {"LANGUAGE", "en_US:en"},
                                                        {"LC_ALL", ""},
                                                        {"LC_MESSAGES", ""}});
    ASSERT_TRUE(r.lance) << "the child on " << x.affichage().toStdString()
                         << " did not run to its end within 100 s:\n"
                         << r.sortie.toStdString();
    EXPECT_FALSE(r.saute) << r.sortie.toStdString();
    EXPECT_TRUE(r.reussi) << r.sortie.toStdString();
}

struct CasBarre {
    const char* nom;
    QStringList retenues; // relative to the test's folder
    QStringList attendues;
};

// The side bar the toolkit remembers, cleaned: with a build tree's practicals and an
// installed program's, "Exemples" showed twice.
TEST(DialoguesFrancais, TheSideBarHoldsThePracticalsOnce) {
    QTemporaryDir racine;
    const QDir d(racine.path());
    for (const char* sous :
         {"share/orvane/Exemples", "build/share/orvane/Exemples", "perso", "Mes Exemples"})
        d.mkpath(QString::fromLatin1(sous));
    const QString exemples = QStringLiteral("share/orvane/Exemples");
    const CasBarre cas[] = {
        {"nothing remembered", {}, {exemples}},
        {"another copy's practicals", {"build/share/orvane/Exemples"}, {exemples}},
        {"this program's already there",
         {"perso", "share/orvane/Exemples", "share/orvane/Exemples/"},
         {"perso", exemples}},
        {"a folder that is gone", {"disparu", "perso"}, {"perso", exemples}},
        {"the user's own folders stay",
         {"Mes Exemples", "perso"},
         {"Mes Exemples", "perso", exemples}},
    };
    for (const CasBarre& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<QUrl> retenues, attendues;
        for (const QString& r : c.retenues)
            retenues << QUrl::fromLocalFile(d.filePath(r));
        for (const QString& a : c.attendues)
            attendues << QUrl::fromLocalFile(QDir::cleanPath(d.filePath(a)));
        EXPECT_EQ(barrelaterale(retenues, d.filePath(exemples)), attendues);
    }
    EXPECT_EQ(barrelaterale({QUrl::fromLocalFile(d.filePath(QStringLiteral("perso")))}, {}),
              QList<QUrl>{QUrl::fromLocalFile(d.filePath(QStringLiteral("perso")))});
}

// The dialog itself, from what the toolkit remembered between runs.
TEST(DialoguesFrancais, TheOpenDialogShowsThePracticalsOnceAfterAnotherCopysRun) {
    ASSERT_FALSE(dossierexemples().isEmpty());
    QTemporaryDir autre;
    const QString autres = autre.filePath(QStringLiteral("share/orvane/Exemples"));
    QDir().mkpath(autres);
    {
        QSettings reglages(QSettings::UserScope, QStringLiteral("QtProject"));
        // As the toolkit keeps its file dialogs' side bar.
        reglages.setValue(
            QStringLiteral("FileDialog/shortcuts"),
            QUrl::toStringList({QUrl::fromLocalFile(autres), QUrl::fromLocalFile(dossierexemples()),
                                QUrl::fromLocalFile(autre.filePath(QStringLiteral("disparu")))}));
    }
    DialoguesQt d;
    DossierUtilisateur dossier;
    const test::ConstatDialogue c = test::constatefichier(d, false, dossier.chemin());
    ASSERT_TRUE(c.vu);
    EXPECT_EQ(c.exemples, 1);
    EXPECT_TRUE(c.exemplesduprogramme);
}

// On a projector the message boxes and the toolkit's dialogs open at the main window's scale:
// their text grows with it, and their layouts with their text.
TEST(DialoguesFrancais, TheDialogsFollowTheMainWindowsScale) {
    struct Cas {
        const char* nom;
        std::function<void(DialoguesQt&)> ouvre;
    };
    QPrinter imprimante;
    const Cas cas[] = {
        {"message", [](DialoguesQt& d) { d.message(QStringLiteral("Texte"), {}, {}); }},
        {"question",
         [](DialoguesQt& d) { d.message(QStringLiteral("Texte"), {}, BoutonsMessage::ouinon); }},
        {"open", [](DialoguesQt& d) { d.fichierouvrir(QStringLiteral("Ouvrir"), {}, {}); }},
        {"save",
         [](DialoguesQt& d) { d.fichierenregistrer(QStringLiteral("Enregistrer"), {}, {}); }},
        {"colour", [](DialoguesQt& d) { d.couleur(Qt::white); }},
        {"print", [&](DialoguesQt& d) { d.configurerimprimante(imprimante); }},
    };
    DossierUtilisateur dossier;
    const double base = QApplication::font().pointSizeF();
    for (const Cas& c : cas) {
        for (const double echelle : {1.0, 1.6}) {
            SCOPED_TRACE(std::string(c.nom) + " at " + std::to_string(echelle));
            DialoguesQt d;
            d.definirechelle([echelle] { return echelle; });
            double points = 0;
            test::surlemodal([&](QWidget* w) {
                points = w->font().pointSizeF();
                w->close();
            });
            c.ouvre(d);
            EXPECT_NEAR(points, base * echelle, 0.01);
        }
    }
}

} // namespace
} // namespace orvane
