// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/enfant.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

// Full disks, as the child processes of the tests meet them (support/enfant.h).
namespace orvane::test {

#ifdef Q_OS_UNIX

// Every later write of this process stops at `octets` bytes into a file, as a full disk would.
inline void limitetaillefichiers(rlim_t octets) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{octets, octets};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
}

// Mounts a private file system of 256 KiB on `dossier`, for a process that is root of its own
// mount namespace; the reason when it cannot.
inline std::optional<QString> montepetitdisque(const QString& dossier) {
    if (mount("tmpfs", dossier.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
        return QStringLiteral("cannot mount a tmpfs: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

// Runs the current test again as a child that is root of its own user and mount namespaces,
// where it may mount a disk of its own on the folder `dossier` (ORVANE_DOSSIER).
inline ResultatEnfant relancesurdisqueprive(const QString& role, const QString& dossier) {
    return relanceenfant(role,
                         {QStringLiteral("unshare"), QStringLiteral("--user"),
                          QStringLiteral("--map-root-user"), QStringLiteral("--mount")},
                         {{QStringLiteral("ORVANE_DOSSIER"), dossier}});
}

// Fills the file system that holds `chemin` to its last byte, with the file `chemin`.
inline void remplisdisque(const QString& chemin) {
    QFile remplissage(chemin);
    ASSERT_TRUE(remplissage.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray bloc(4096, 'x');
    while (remplissage.write(bloc) == bloc.size()) {
    }
    while (remplissage.write("x", 1) == 1) {
    }
}

#endif

} // namespace orvane::test
