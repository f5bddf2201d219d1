// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the mystery reader's seed files into the folder given: the default custom enzyme and
// one with every setting away from its default.
#include "files/enigmeexemple.h"
#include "files/fichierenigme.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    orvane::Enigme defaut{QStringLiteral("Enzyme X"), QStringLiteral("ZZ9"), {}};
    defaut.reglages.enzymecreee = true;
    const orvane::Enigme autre = orvane::test::enigmeexemple();
    const orvane::Enigme graines[] = {defaut, autre};
    for (const auto& e : graines) {
        QFile f(QString::fromLocal8Bit(argv[1]) + u'/' + e.code + QStringLiteral(".orvx"));
        if (!f.open(QIODevice::WriteOnly) || f.write(orvane::ecritenigme(e)) < 0)
            return 1;
    }
    return 0;
}
