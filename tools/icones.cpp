// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's scalable icon into the usual PNG sizes of an icon theme.
// Usage: orvane_icones ICON.svg OUTPUT_FOLDER SIZE...; writes OUTPUT_FOLDER/SIZE/NAME.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The offscreen platform lets the SVG renderer and the painter work with no display attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name, icon, folder and at least one size make four arguments; fewer is a usage
    // error with exit code 2.
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: orvane_icones ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer icone(arguments[1]);
    if (!icone.isValid()) {
        std::fprintf(stderr, "orvane_icones: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    // completeBaseName drops only the last suffix, so "my.icon.svg" gives "my.icon.png" in every
    // size folder.
    const QString nom = QFileInfo(arguments[1]).completeBaseName() + QStringLiteral(".png");
    for (const QString& taille : arguments.mid(3)) {
        const int cote = taille.toInt();
        // "48" gives a 48×48 image. The transparent fill keeps uncovered pixels clear, because a
        // new QImage is not initialised.
        QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, render scales the drawing to the whole image, so one vector
        // file serves every size.
        icone.render(&p);
        p.end();
        // The folder is named by the size exactly as typed. mkpath creates it along with any
        // missing parents.
        const QString dossier = QDir(arguments[2]).filePath(taille);
        QDir().mkpath(dossier);
        if (!image.save(QDir(dossier).filePath(nom))) {
            std::fprintf(stderr, "orvane_icones: cannot write %s\n", qPrintable(dossier));
            return 1;
        }
    }
    return 0;
}
