// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/infosysteme.h"
#include "support/fenetretest.h"
#include "support/modal.h"
#include "support/verificationtextes.h"
#include "windows/frmabout.h"
#include "windows/frmsplash.h"
#include "windows/images.h"

#include <QFile>
#include <QTemporaryDir>

namespace orvane {
namespace {

const QString indisponible =
    QStringLiteral("Les informations système ne sont pas disponibles actuellement");

// Sets the program search path for one test and puts the old one back.
class CheminTemporaire {
  public:
    // The old PATH is saved before the new one is set, and the destructor puts it back, so each
    // test's PATH lasts only for that scope; an empty path finds no program.
    explicit CheminTemporaire(const QString& chemin) : ancien_(qgetenv("PATH")) {
        qputenv("PATH", chemin.toLocal8Bit());
    }
    ~CheminTemporaire() { qputenv("PATH", ancien_); }

  private:
    QByteArray ancien_;
};

class AproposTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogues.definirtitreapplication(QStringLiteral("Orvane V3"));
        // The box is given the scripted dialogues, so its messages are recorded for the tests to
        // read.
        boite = std::make_unique<FrmAbout>(dialogues);
        boite->show();
        QCoreApplication::processEvents();
    }
    // A program named `nom` in `dossier` that writes its arguments to `nom`.lance, or that
    // the system cannot run.
    void outil(const QString& nom, bool executable = true) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (executable)
            f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.lance'\n")
                        .arg(dossier.filePath(nom))
                        .toLocal8Bit());
        else
            f.write("\x7f"
                    "ELF pas un programme");
        f.close();
        // The owner's execute bit is set in both cases, so a search of the path takes either file
        // as a program.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString lance(const QString& nom) {
        QFile f(dossier.filePath(nom + QStringLiteral(".lance")));
        // The wait ends once the file exists and is non-empty, or at the limit of 10000; "(not
        // started)" then shows in the failed comparison.
        if (!test::attends([&] { return f.exists() && f.size() > 0; }, 10000))
            return QStringLiteral("(not started)");
        f.open(QIODevice::ReadOnly);
        // Trimming drops the newline that echo writes.
        return QString::fromLocal8Bit(f.readAll()).trimmed();
    }

    test::DialoguesScriptes dialogues;
    std::unique_ptr<FrmAbout> boite;
    QTemporaryDir dossier;
};

TEST_F(AproposTest, ShowsTitleVersionAndDescription) {
    // The title joins the fixed French words with the title set on the dialogues in SetUp.
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("À propos de Orvane V3"));
    EXPECT_EQ(boite->size(), QSize(382, 270));
    EXPECT_EQ(boite->lblTitle->text(), QStringLiteral("Orvane"));
    EXPECT_EQ(boite->lblVersion->text(), QStringLiteral("Version 3.2.0"));
    EXPECT_EQ(boite->lblDescription->text(), QStringLiteral("Catalyse enzymatique"));
    EXPECT_EQ(boite->lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(boite->lblTitle->font().bold());
    EXPECT_EQ(boite->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(boite->cmdOK->isDefault());
    EXPECT_EQ(boite->cmdSysInfo->text(), QStringLiteral("&Infos système..."));
    EXPECT_EQ(test::textescoupes(*boite), QStringList());
    EXPECT_EQ(test::controlessansnom(*boite), QStringList());

    // The etched line under the texts: grey over white.
    const QImage vu = boite->grab().toImage();
    EXPECT_EQ(vu.pixelColor(100, 186), QColor(128, 128, 128));
    EXPECT_EQ(vu.pixelColor(100, 187), QColor(Qt::white));
    EXPECT_NE(vu.pixelColor(boite->Picture1->geometry().center()), QColor(Qt::black));
    test::sauveimage(*boite, QStringLiteral("apropos"));
}

TEST_F(AproposTest, EnterAndEscapeClose) {
    // Each key is tried on a new box, so the first key's close does not affect the second.
    for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Escape}) {
        FrmAbout b(dialogues);
        b.show();
        QTest::keyClick(&b, touche);
        EXPECT_FALSE(b.isVisible());
    }
}

TEST_F(AproposTest, WithoutAnyToolTheMessageShowsAndTheBoxStays) {
    const CheminTemporaire vide(QString{});
    QTest::mouseClick(boite->cmdSysInfo, Qt::LeftButton);
    // Exactly one message is recorded, with the application's title and an OK button, and the box
    // stays open.
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte, indisponible);
    EXPECT_EQ(dialogues.messages()[0].titre, QStringLiteral("Orvane V3"));
    EXPECT_EQ(dialogues.messages()[0].boutons, BoutonsMessage::ok);
    EXPECT_TRUE(boite->isVisible());
}

TEST_F(AproposTest, AToolThatCannotStartGivesTheSameMessage) {
    // The file is found on the path but cannot start, which gives the same message as finding no
    // tool.
    outil(QStringLiteral("kinfocenter"), false);
    const CheminTemporaire chemin(dossier.path());
    QTest::mouseClick(boite->cmdSysInfo, Qt::LeftButton);
    ASSERT_EQ(dialogues.messages().size(), 1u);
    EXPECT_EQ(dialogues.messages()[0].texte, indisponible);
    EXPECT_TRUE(boite->isVisible());
}

// The first tool of the list found on the path starts, with its arguments, and nothing is said.
TEST_F(AproposTest, TheFirstToolFoundStarts) {
    outil(QStringLiteral("hardinfo"));
    outil(QStringLiteral("gnome-control-center"));
    const CheminTemporaire chemin(dossier.path());
    QTest::mouseClick(boite->cmdSysInfo, Qt::LeftButton);
    // gnome-control-center runs with "info-overview", while hardinfo, also on the path, does not,
    // so gnome-control-center comes first in the list.
    EXPECT_EQ(lance(QStringLiteral("gnome-control-center")), QStringLiteral("info-overview"));
    EXPECT_TRUE(dialogues.messages().empty());
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("hardinfo.lance"))));
}

using test::FenetreTest;

TEST_F(FenetreTest, AproposMenuOpensTheAboutBox) {
    QString titre;
    // The handler runs on the next modal window: it records the title and clicks OK, which lets
    // the menu action return.
    test::surlemodal([&](QWidget* w) {
        auto* apropos = qobject_cast<FrmAbout*>(w);
        ASSERT_NE(apropos, nullptr);
        titre = apropos->windowTitle();
        QTest::mouseClick(apropos->cmdOK, Qt::LeftButton);
    });
    m().mnuapropos->trigger();
    EXPECT_EQ(titre, QStringLiteral("À propos de Orvane V3"));
    // No modal widget is left once the box is closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The splash's background is a molecular model on black, under texts that stay as they are.
TEST(FrmSplash, ShowsAMolecularModelBehindItsTitle) {
    FrmSplash splash;
    splash.show();
    const QImage vu = splash.grab().toImage();
    // The corner is black and a point in the lower middle is not, so the model is drawn over the
    // black.
    EXPECT_EQ(vu.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_NE(vu.pixelColor(vu.width() / 2, vu.height() * 2 / 3), QColor(Qt::black));
    EXPECT_EQ(test::textescoupes(splash), QStringList());
    test::sauveimage(splash, QStringLiteral("splash"));
}

// The picture the build rendered for the splash, which the splash shows without rendering it,
// is the one it would render, at the splash's size and at both pixel ratios the build renders.
TEST(FrmSplash, ThePictureTheBuildRenderedIsTheOneItWouldRender) {
    const FrmSplash splash;
    // At each pixel ratio the pre-rendered file must equal a fresh rendering and also what
    // imagemolecule gives; converting to RGB32 gives all three images the same format before
    // comparing.
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QString chemin = QStringLiteral("%1/%2").arg(
            QLatin1String(dossierimagesprerendues),
            nomimageprerendue(Molecule::ecrandemarrage, splash.size(), ratio));
        const QImage lue = QImage(chemin, "ppm").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(lue.isNull()) << "no picture " << qPrintable(chemin);
        EXPECT_EQ(lue, rendmolecule(Molecule::ecrandemarrage, splash.size(), ratio)
                           .convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(imagemolecule(Molecule::ecrandemarrage, splash.size(), ratio)
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32),
                  lue);
    }
}

// The program builds its main window behind the splash once the splash is drawn.
TEST(FrmSplash, ShowingReturnsOnceItIsDrawn) {
    FrmSplash splash;
    int dessins = 0;
    // Counting the dessinee signals shows montre returns after exactly one drawing.
    QObject::connect(&splash, &FrmSplash::dessinee, [&] { ++dessins; });
    splash.montre();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(dessins, 1);
}

} // namespace
} // namespace orvane
