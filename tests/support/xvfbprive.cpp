// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xvfbprive.h"

#include <QStandardPaths>

namespace orvane::test {

XvfbPrive::XvfbPrive() {
    // The executable is searched for in PATH; without it the object only records why it failed.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        echec_ = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return;
    }
    // The server picks a free display and writes its number on its standard output.
    serveur_.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!serveur_.waitForStarted(5000)) {
        echec_ = QStringLiteral("Xvfb did not start: %1").arg(serveur_.errorString());
        return;
    }
    QByteArray sortie;
    // Each wait lasts up to ten seconds and the loop stops at the first newline, which ends the
    // display number.
    while (!sortie.contains('\n') && serveur_.waitForReadyRead(10000))
        sortie += serveur_.readAllStandardOutput();
    if (!sortie.contains('\n')) {
        echec_ = QStringLiteral("Xvfb gave no display number within 10 s: %1")
                     .arg(QString::fromLocal8Bit(serveur_.readAllStandardError()));
        return;
    }
    // The number the server wrote, such as "91" followed by a newline, becomes ":91".
    affichage_ = QLatin1Char(':') + QString::fromLatin1(sortie).trimmed();
}

// A server that never started or already exited needs no stopping.
XvfbPrive::~XvfbPrive() {
    if (serveur_.state() == QProcess::NotRunning)
        return;
    // The server is asked to stop, and only killed when it has not ended within five seconds.
    serveur_.terminate();
    if (!serveur_.waitForFinished(5000))
        serveur_.kill();
    serveur_.waitForFinished(5000);
}

} // namespace orvane::test
