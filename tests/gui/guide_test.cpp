// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dossierdonnees.h"
#include "platform/langue.h"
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
    static QString lit(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString guide() { return lit(fichierguide()); }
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
    // Every picture the guide `chemin` shows exists beside it.
    static void imagespresentes(const QString& chemin) {
        const QString texte = lit(chemin);
        const QDir dossier = QFileInfo(chemin).dir();
        static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
        int images = 0;
        for (auto it = image.globalMatch(texte); it.hasNext(); ++images) {
            const QString fichier = it.next().captured(1);
            EXPECT_TRUE(QFileInfo(dossier.filePath(fichier)).isFile()) << fichier.toStdString();
        }
        EXPECT_GT(images, 5);
    }
    // Every menu command quoted in `texte` between `ouvrant` and `fermant` ("Fichier › Ouvrir")
    // is one the menu bar has.
    void menusexistent(const QString& texte, const QString& ouvrant, const QString& fermant) {
        const QRegularExpression menu(
            QStringLiteral("%1\\s*([^%2]+›[^%2]+?)\\s*%2").arg(ouvrant, fermant));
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
};

// The guide built with the program: every picture it shows exists, every menu command it
// names is one the program has.
TEST_F(GuideTest, PicturesExistAndQuotedMenusAreTheProgramsOwn) {
    ASSERT_FALSE(fichierguide().isEmpty()) << "no guide in " << dossierdonnees().toStdString();
    imagespresentes(fichierguide());
    menusexistent(guide(), QStringLiteral("«"), QStringLiteral("»"));
}

// The English guide the same way, against the English menu bar.
TEST_F(GuideTest, TheEnglishGuidesPicturesExistAndItsQuotedMenusAreTheEnglishOnes) {
    const QString chemin = fichierguide(Langue::anglais);
    ASSERT_NE(chemin, fichierguide(Langue::francais))
        << "no English guide in " << dossierdonnees().toStdString();
    imagespresentes(chemin);
    appliquelangue(Langue::anglais);
    QCoreApplication::processEvents();
    const bool traduits = !existe({QStringLiteral("Fichier")});
    if (traduits)
        menusexistent(lit(chemin), QStringLiteral("“"), QStringLiteral("”"));
    appliquelangue(languedelenvironnement());
    if (!traduits)
        GTEST_SKIP() << "the main window's menus have no English in this build";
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
