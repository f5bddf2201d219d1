// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichierexperiences.h"

#include <QFile>
#include <cstdio>

// Prints "valide" or "refuse" for each file named, as the reader judges it.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        std::printf("%s %s\n", orvane::litfichier(f.readAll()) ? "valide" : "refuse", argv[i]);
    }
    return 0;
}
