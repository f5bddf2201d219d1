// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nomsfichiers.h"

#include <QStringList>

namespace orvane {

QString extensionfiltre(const QString& filtre, int rang) {
    // A filter alternates descriptions and patterns, so entry rang's pattern sits at index
    // 2*rang+1. With "A|*.a|B|*.b", rang 1 gives index 3, "*.b".
    const QStringList parties = filtre.split(QLatin1Char('|'));
    // value() gives an empty string past the end, so a rang out of range yields no extension.
    const QString motif = parties.value(2 * rang + 1);
    return motif.startsWith(QStringLiteral("*.")) ? motif.mid(1) : QString();
}

QString nomavecextension(const QString& nom, const QString& filtre, int rang) {
    // Counts entries from the separators: 3 bars give (3+1)/2 = 2 entries.
    const qsizetype entrees = (filtre.count(QLatin1Char('|')) + 1) / 2;
    for (int i = 0; i < entrees; ++i) {
        const QString connue = extensionfiltre(filtre, i);
        if (!connue.isEmpty() && nom.endsWith(connue, Qt::CaseInsensitive))
            return nom;
    }
    return nom + extensionfiltre(filtre, rang);
}

} // namespace orvane
