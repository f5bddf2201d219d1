// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the graph's reference pictures into a folder: run once on a drawing known to be
// right, and the pictures committed under tests/graph/references keep it so.
//   orvane_references_graphique tests/graph/references
#include "platform/prepareapplication.h"
#include "support/scenesgraphique.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvane::prepareapplication(application, orvane::languedelenvironnement());
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dossier.path());
    for (const orvane::test::SceneGraphique& scene : orvane::test::scenesgraphique()) {
        const QImage image = orvane::test::rendscene(scene);
        const QString chemin = dossier.filePath(QString::fromLatin1(scene.nom) + ".png");
        if (image.isNull() || !image.save(chemin)) {
            std::fprintf(stderr, "%s: not rendered at scale 1 or not written\n", scene.nom);
            return 1;
        }
        std::printf("%s\n", qPrintable(chemin));
    }
    return 0;
}
