// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lignecommande.h"
#include "support/imprimeqt.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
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

// The program's answer to `arguments` on a terminal without any display: exit code, output,
// errors.
struct Reponse {
    int code = -1;
    QString sortie, erreurs;
};
Reponse lance(const QStringList& arguments, const QString& dossierreglages) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ORVANE_LANGUE"})
        env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossierreglages);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVANE_PROGRAMME), arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "orvane did not answer within 30 s: killed";
        return {};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The manual page tells every option the help lists, and what else chooses the language or is
// opened: the environment variable, the remembered language, the mystery files.
TEST(LigneCommande, TheManualPageTellsEveryOptionOfTheHelp) {
    QFile f(QStringLiteral(ORVANE_PAGE_MANUEL));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // As the page reads once formatted: roff's escaped dashes are dashes.
    const QString page = QString::fromUtf8(f.readAll()).replace(QStringLiteral("\\-"), "-");
    const QTemporaryDir reglages;
    ASSERT_TRUE(reglages.isValid());
    const Reponse aide = lance({QStringLiteral("--help")}, reglages.path());
    ASSERT_EQ(aide.code, 0) << aide.erreurs.toStdString();
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QStringList options;
    for (auto it = option.globalMatch(aide.sortie); it.hasNext();)
        options << it.next().captured();
    EXPECT_TRUE(options.contains(QStringLiteral("--lang"))) << aide.sortie.toStdString();
    for (const QString& o : options)
        EXPECT_TRUE(page.contains(o)) << o.toStdString();
    for (const char* texte : {"ORVANE_LANGUE", ".orvx", "Langue / Language", "langue retenue"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(texte))) << texte;
}

// The toolkit's options are taken out with their values, in both their dash forms, before the
// program reads its own.
TEST(LigneCommande, TheToolkitsOptionsAreTakenOutBeforeTheProgramsOwn) {
    const std::pair<QStringList, QStringList> cas[] = {
        {{"-platform", "xcb", "--help"}, {"--help"}},
        {{"--platform", "offscreen", "TP1.orv"}, {"TP1.orv"}},
        {{"-style=fusion", "-reverse", "--lang", "en"}, {"--lang", "en"}},
        {{"-display", ":0", "-name", "x", "-stylesheet", "a.qss", "-v"}, {"-v"}},
        {{"--frobnicate", "-sync"}, {"--frobnicate"}},
        {{"--", "-étrange.orv"}, {"--", "-étrange.orv"}},
        {{"-platform"}, {}},
    };
    for (const auto& [arguments, restants] : cas)
        EXPECT_EQ(sansoptionstoolkit(arguments), restants) << arguments.join(' ').toStdString();
}

// The program run as from a terminal with no display at all: the help behind the toolkit's
// options, and option errors, answer there rather than asking for a display.
TEST(LigneCommande, HelpAndOptionErrorsComeBeforeAnyDisplay) {
    struct Cas {
        QStringList arguments;
        int code;
        const char* sortie;  // the start of the standard output, empty when nothing is written
        const char* erreurs; // a text of the error output
    };
    const QTemporaryDir reglages;
    ASSERT_TRUE(reglages.isValid());
    for (const Cas& c :
         {Cas{{"-platform", "xcb", "--help"}, 0, "Utilisation : orvane [FICHIER.orv]", ""},
          Cas{{"-style=fusion", "--version"}, 0, "Orvane ", ""},
          Cas{{"--frobnicate"}, 2, "", "option inconnue « --frobnicate »"},
          Cas{{"--lang", "xx"}, 2, "", "langue inconnue « xx » : fr ou en"},
          Cas{{"--lang", "en", "--frobnicate"}, 2, "", "unknown option “--frobnicate”"},
          Cas{{"TP1.orv"}, 1, "", "aucun affichage"}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Reponse r = lance(c.arguments, reglages.path());
        EXPECT_EQ(r.code, c.code) << r.erreurs.toStdString();
        EXPECT_TRUE(*c.sortie ? r.sortie.startsWith(QString::fromUtf8(c.sortie))
                              : r.sortie.isEmpty())
            << r.sortie.toStdString();
        EXPECT_TRUE(r.erreurs.contains(QString::fromUtf8(c.erreurs))) << r.erreurs.toStdString();
    }
}

} // namespace
} // namespace orvane
