#include "platform/nomsfichiers.h"

#include <QStringList>

namespace orvane {

QString extensionfiltre(const QString& filtre) {
    const QStringList parties = filtre.split(QLatin1Char('|'));
    if (parties.size() < 2 || !parties[1].startsWith(QStringLiteral("*.")))
        return {};
    return parties[1].mid(1);
}

QString nomavecextension(const QString& nom, const QString& extension) {
    if (extension.isEmpty() || nom.endsWith(extension, Qt::CaseInsensitive))
        return nom;
    return nom + extension;
}

} // namespace orvane
