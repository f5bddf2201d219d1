// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lignecommande.h"
#include "support/imprimeqt.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LigneCommande, ArgumentsByCase) {
    using A = LigneCommande::Action;
    struct Cas {
        QStringList arguments;
        A action;
        QString fichier;
        std::optional<Langue> langue = {};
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
        {{"--lang", "en", "TP1.orv"}, A::lance, "TP1.orv", Langue::anglais},
        {{"--lang=fr"}, A::lance, {}, Langue::francais},
        {{"--lang", "en", "--help"}, A::aide, {}, Langue::anglais},
        {{"--lang", "de"}, A::erreur, {}},
        {{"--lang"}, A::erreur, {}},
        {{"--", "--lang", "en"}, A::erreur, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LigneCommande l = analyselignecommande(c.arguments);
        EXPECT_EQ(l.action, c.action);
        EXPECT_EQ(l.fichier, c.fichier);
        EXPECT_EQ(l.message.isEmpty(), c.action != A::erreur);
        if (c.action != A::erreur)
            EXPECT_EQ(l.langue, c.langue);
    }
    EXPECT_EQ(analyselignecommande({"--couleur"}).message,
              QStringLiteral("option inconnue « --couleur »"));
}

// The help and the version answer on the terminal, with no display at all, in the language the
// run would start in; French unless asked otherwise, whatever an earlier run remembered.
TEST(LigneCommande, HelpAndVersionNeedNoDisplay) {
    struct Cas {
        QStringList arguments;
        const char* langue; // ORVANE_LANGUE, or nullptr
        const char* debut;
    };
    const QTemporaryDir reglages;
    ASSERT_TRUE(reglages.isValid());
    for (const Cas& c : {Cas{{"--help"}, nullptr, "Utilisation : orvane [FICHIER.orv]"},
                         Cas{{"--version"}, nullptr, "Orvane 3.2.0"},
                         Cas{{"--lang", "en", "--help"}, nullptr, "Usage: orvane [FILE.orv]"},
                         Cas{{"--help"}, "en", "Usage: orvane [FILE.orv]"},
                         Cas{{"--lang=fr", "--help"}, "en", "Utilisation : orvane"}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("ORVANE_LANGUE"));
        if (c.langue)
            env.insert(QStringLiteral("ORVANE_LANGUE"), QString::fromLatin1(c.langue));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), reglages.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVANE_PROGRAMME), c.arguments);
        if (!p.waitForFinished(30000)) {
            p.kill();
            FAIL() << "orvane did not answer within 30 s: killed";
        }
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith(c.debut));
    }
}

} // namespace
} // namespace orvane
