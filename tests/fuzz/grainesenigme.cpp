// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the mystery reader's seed files into the folder given: the default custom enzyme and
// one with every setting away from its default.
#include "files/fichierenigme.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    orvane::Enigme defaut{QStringLiteral("Enzyme X"), QStringLiteral("K7QM"), {}};
    defaut.reglages.enzymecreee = true;
    orvane::Enigme autre = defaut;
    autre.nomaffiche = QStringLiteral("Énigme n°2, « à trouver »");
    autre.code = QStringLiteral("ZZ9");
    orvane::Reglages& r = autre.reglages;
    r.kmcree = 37;
    r.vmcree = 2.3;
    r.tdenatcree = 81;
    r.actionph = -4;
    r.actiontemperature = 10;
    r.phoptimal = 3;
    r.tressensibleph = true;
    r.nomic = QStringLiteral("Inhibiteur B");
    r.nominc = QStringLiteral("Inhibiteur A");
    r.simulealea = true;
    r.amplitudealea = 0.07f;
    r.tdenatvariable = true;
    r.amplitudetdenat = 5;
    const orvane::Enigme graines[] = {defaut, autre};
    for (const auto& e : graines) {
        QFile f(QString::fromLocal8Bit(argv[1]) + u'/' + e.code + QStringLiteral(".orvx"));
        if (!f.open(QIODevice::WriteOnly) || f.write(orvane::ecritenigme(e)) < 0)
            return 1;
    }
    return 0;
}
