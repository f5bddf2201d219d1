// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dossierdonnees.h"
#include "support/fenetretest.h"
#include "support/verificationtextes.h"
#include "windows/fenetreaide.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace orvane {
namespace {

QString sansacces(QString texte) {
    return texte.remove(QLatin1Char('&'));
}

class GuideTest : public test::FenetreTest {
  protected:
    QString guide() {
        QFile f(fichierguide());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // "Fichier › Ouvrir" as the menu bar has it, access keys left out.
    bool existe(const QStringList& chemin) {
        QList<QAction*> actions = fenetre->menuBar()->actions();
        for (const QString& nom : chemin) {
            const auto a = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction* x) { return sansacces(x->text()) == nom; });
            if (a == actions.end())
                return false;
            actions = (*a)->menu() ? (*a)->menu()->actions() : QList<QAction*>();
        }
        return true;
    }
};

// The guide built with the program: every picture it shows exists, every menu command it
// names is one the program has.
TEST_F(GuideTest, PicturesExistAndQuotedMenusAreTheProgramsOwn) {
    ASSERT_FALSE(fichierguide().isEmpty()) << "no guide in " << dossierdonnees().toStdString();
    const QString texte = guide();
    const QDir dossier = QFileInfo(fichierguide()).dir();
    static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    int images = 0;
    for (auto it = image.globalMatch(texte); it.hasNext(); ++images) {
        const QString chemin = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(dossier.filePath(chemin)).isFile()) << chemin.toStdString();
    }
    EXPECT_GT(images, 5);
    static const QRegularExpression menu(QStringLiteral("«\\s*([^»]+›[^»]+?)\\s*»"));
    int menus = 0;
    for (auto it = menu.globalMatch(texte); it.hasNext(); ++menus) {
        const QString chemin = it.next().captured(1);
        QStringList noms;
        for (const QString& nom : chemin.split(QStringLiteral("›")))
            noms << nom.simplified();
        EXPECT_TRUE(existe(noms)) << chemin.toStdString();
    }
    EXPECT_GT(menus, 10);
}

// F1 and "Aide" show the guide, with its pictures, in a window of the program.
TEST_F(GuideTest, F1ShowsTheGuideWithItsPictures) {
    touche(Qt::Key_F1);
    FenetreAide* aide = fenetre->fenetreaide();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->windowTitle(), QStringLiteral("Aide d'Orvane"));
    const QTextDocument* document = aide->texte->document();
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Démarrage rapide")));
    const QVariant image = document->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("images/fenetre-principale.png")));
    EXPECT_FALSE(image.value<QImage>().isNull());
    EXPECT_EQ(test::textescoupes(*aide), QStringList());
    EXPECT_EQ(test::controlessansnom(*aide), QStringList());
    aide->btnfermer->click();
    EXPECT_FALSE(aide->isVisible());
    m().mnuaide->trigger();
    EXPECT_TRUE(aide->isVisible());
}

} // namespace
} // namespace orvane
