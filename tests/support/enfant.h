// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace orvane::test {

// A test that needs a process of its own (a file-size limit, fewer privileges, a private
// mount) runs itself again as a child: the child sees its role in ORVANE_ENFANT.
inline QString roleenfant() {
    return qEnvironmentVariable("ORVANE_ENFANT");
}

struct ResultatEnfant {
    bool lance = false;  // the child's test ran to its end, passed or skipped
    bool reussi = false; // it passed
    bool saute = false;  // it skipped itself
    QByteArray sortie;
};

// Runs the current test again in a child with ORVANE_ENFANT=role and the variables given,
// behind `lanceur` (a command that runs the rest of its arguments, such as unshare) if any.
inline ResultatEnfant relanceenfant(const QString& role, const QStringList& lanceur = {},
                                    const QList<std::pair<QString, QString>>& variables = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QStringList arguments = lanceur;
    arguments << QCoreApplication::applicationFilePath()
              << QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromUtf8(info->test_suite_name()),
                          QString::fromUtf8(info->name()));
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("ORVANE_ENFANT"), role);
    for (const auto& [nom, valeur] : variables)
        environnement.insert(nom, valeur);
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(arguments.takeFirst(), arguments);
    ResultatEnfant r;
    if (!processus.waitForStarted(10000)) {
        r.sortie = "the child \"" + role.toUtf8() + "\" did not start";
        return r;
    }
    // Below the per-test watchdog, so that the parent names its child.
    constexpr int delai = 60000;
    if (!processus.waitForFinished(delai)) {
        processus.kill();
        processus.waitForFinished(5000);
        ADD_FAILURE() << "the child \"" << role.toStdString() << "\" did not finish within "
                      << delai / 1000 << " s: killed";
        r.sortie = processus.readAll();
        return r;
    }
    r.sortie = processus.readAll();
    r.lance = r.sortie.contains("[==========] 1 test from 1 test suite ran.");
    r.reussi = processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0 &&
               r.sortie.contains("[  PASSED  ] 1 test.");
    r.saute = r.sortie.contains("[  SKIPPED ] 1 test");
    return r;
}

} // namespace orvane::test
