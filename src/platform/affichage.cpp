// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/affichage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace orvane {

namespace {

// A local X display ":N" must have its socket; remote ones are left to Qt to try.
bool affichagexlocalabsent(const QString& display) {
    // The pattern accepts ":N", ":N.S" and "unix:N", with the display number in group 2: ":0.1" is
    // checked as /tmp/.X11-unix/X0. A display naming a host, such as "host:0", does not match and
    // counts as reachable.
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const auto m = local.match(display);
    if (!m.hasMatch())
        return false;
    return !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + m.captured(2));
}

} // namespace

QString raisonsansaffichage() {
    const QString plateforme = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A platform other than xcb or wayland (offscreen, for one) needs no display, so no reason is
    // given.
    if (!plateforme.isEmpty() && !plateforme.startsWith(QStringLiteral("xcb")) &&
        !plateforme.startsWith(QStringLiteral("wayland")))
        return {};
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString display = qEnvironmentVariable("DISPLAY");
    // A Wayland display is enough unless xcb was asked for, in which case DISPLAY is what counts.
    if (!wayland.isEmpty() && !plateforme.startsWith(QStringLiteral("xcb")))
        return {};
    if (display.isEmpty())
        return QCoreApplication::translate(
            "affichage", "aucun affichage : définissez DISPLAY (X11) ou WAYLAND_DISPLAY, "
                         "ou lancez le programme sous xvfb-run");
    // Only a local display whose socket is missing is refused.
    if (affichagexlocalabsent(display))
        return QCoreApplication::translate(
                   "affichage", "impossible de joindre l'affichage %1 : aucun serveur X n'y écoute")
            .arg(display);
    return {};
}

} // namespace orvane
