// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lignecommande.h"
#include "support/imprimeqt.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LigneCommande, ArgumentsByCase) {
    using A = LigneCommande::Action;
    struct Cas {
        QStringList arguments;
        A action;
        QString fichier;
    };
    const Cas cas[] = {
        {{}, A::lance, {}},
        {{"TP1.orv"}, A::lance, "TP1.orv"},
        {{"--help"}, A::aide, {}},
        {{"-h"}, A::aide, {}},
        {{"TP1.orv", "--version"}, A::version, {}},
        {{"-v"}, A::version, {}},
        {{"--", "-étrange.orv"}, A::lance, "-étrange.orv"},
        {{"--couleur"}, A::erreur, {}},
        {{"a.orv", "b.orv"}, A::erreur, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LigneCommande l = analyselignecommande(c.arguments);
        EXPECT_EQ(l.action, c.action);
        EXPECT_EQ(l.fichier, c.fichier);
        EXPECT_EQ(l.message.isEmpty(), c.action != A::erreur);
    }
    EXPECT_EQ(analyselignecommande({"--couleur"}).message,
              QStringLiteral("option inconnue « --couleur »"));
}

// The help and the version answer in French on the terminal, with no display at all.
TEST(LigneCommande, HelpAndVersionNeedNoDisplay) {
    struct Cas {
        const char* option;
        const char* debut;
    };
    for (const Cas& c :
         {Cas{"--help", "Utilisation : orvane [FICHIER.orv]"}, Cas{"--version", "Orvane 3.2.0"}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVANE_PROGRAMME), {QString::fromLatin1(c.option)});
        if (!p.waitForFinished(30000)) {
            p.kill();
            FAIL() << "orvane " << c.option << " did not answer within 30 s: killed";
        }
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith(c.debut));
    }
}

} // namespace
} // namespace orvane
