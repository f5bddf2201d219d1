// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/policeapplication.h"

#include <QApplication>

namespace orvane {

namespace {

QFont police(const QStringList& familles, double points, bool gras) {
    QFont f;
    // The families are tried in order and the first one installed is used. The sans-serif hint
    // steers the choice when none of them is.
    f.setFamilies(familles);
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

QFont policearial(double points, bool gras) {
    // Built on the first call and shared by every later call.
    static const QStringList familles{
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Helvetica")};
    return police(familles, points, gras);
}

QFont policeetroite(double points) {
    static const QStringList familles{QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("Arial Narrow"),
                                      QStringLiteral("DejaVu Sans Condensed")};
    return police(familles, points, false);
}

QFont policeapplication() {
    // The same family list as policearial, at 8 points and regular weight.
    return policearial(8, false);
}

void installepoliceapplication(QApplication& application) {
    // The default font for widgets. StyleOrvane enlarges check and radio indicators by comparing a
    // widget's font with this one.
    application.setFont(policeapplication());
}

} // namespace orvane
