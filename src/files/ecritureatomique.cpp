#include "files/ecritureatomique.h"

#include <QSaveFile>

namespace orvane {

bool ecritatomique(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    // In a folder where no temporary file can be made, the file itself is rewritten.
    fichier.setDirectWriteFallback(true);
    // Unbuffered, so that every byte reaches the file here: a write that failed inside commit()
    // would not stop the rename.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (fichier.write(octets) != octets.size() || !fichier.flush() ||
        fichier.error() != QFileDevice::NoError) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

} // namespace orvane
