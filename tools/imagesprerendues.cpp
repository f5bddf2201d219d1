// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a molecular picture ahead of time, at its size on screen and at each pixel ratio, so
// that the program reads it rather than render it when it must show at once (the splash).
// Usage: orvane_imagesprerendues OUTPUT_FOLDER MOLECULE WIDTH HEIGHT RATIO...
// writes OUTPUT_FOLDER/MOLECULE-WIDTHxHEIGHT@RATIO.ppm.
#include "pictures/imagesmolecules.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool connue = false;
    const orvane::Molecule molecule = orvane::moleculenommee(arguments.value(2), &connue);
    const QSize taille(arguments.value(3).toInt(), arguments.value(4).toInt());
    if (arguments.size() < 6 || !connue || taille.isEmpty()) {
        std::fprintf(stderr, "usage: orvane_imagesprerendues OUTPUT_FOLDER MOLECULE WIDTH HEIGHT "
                             "RATIO...\n");
        return 2;
    }
    const QDir dossier(arguments[1]);
    QDir().mkpath(dossier.path());
    for (const QString& texte : arguments.mid(5)) {
        const qreal ratio = texte.toDouble();
        const QString chemin = dossier.filePath(orvane::nomimageprerendue(molecule, taille, ratio));
        if (ratio <= 0 || !orvane::rendmolecule(molecule, taille, ratio).save(chemin)) {
            std::fprintf(stderr, "orvane_imagesprerendues: cannot write %s\n", qPrintable(chemin));
            return 1;
        }
    }
    return 0;
}
