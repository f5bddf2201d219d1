#include "files/ecritureatomique.h"

#include <QSaveFile>

namespace orvane {

bool ecritatomique(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

} // namespace orvane
