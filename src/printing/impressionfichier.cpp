// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/impressionfichier.h"

#include "files/ecritureatomique.h"
#include "files/lecturebornee.h"

#include <QTemporaryDir>

namespace orvane {

bool imprimedansfichier(QPrinter& imprimante, const std::function<bool(QPrinter&)>& dessin) {
    const QString cible = imprimante.outputFileName();
    const QTemporaryDir dossier;
    if (!dossier.isValid())
        return false;
    const QString provisoire = dossier.filePath(QStringLiteral("impression.pdf"));
    imprimante.setOutputFileName(provisoire);
    const bool imprime = dessin(imprimante);
    imprimante.setOutputFileName(cible);
    if (!imprime)
        return false;
    // The printer says nothing when the disk fills: the document is whole only if it ends with
    // its trailer, written last.
    const auto document = litfichierborne(provisoire, taillemaximaleimpression);
    return document && document->trimmed().endsWith("%%EOF") && ecritatomique(cible, *document);
}

} // namespace orvane
