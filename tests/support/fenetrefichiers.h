// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fenetretest.h"

#include <QFile>
#include <QTemporaryDir>

namespace orvane::test {

// The main window with a folder of its own, and "Enregistrer" and "Ouvrir" driven through
// their shortcuts with the file name the dialog is to give.
class FenetreFichiersTest : public FenetreTest {
  protected:
    QString chemin(const char* nom) { return dossier.filePath(QString::fromUtf8(nom)); }
    void ecrit(const QString& c, const QByteArray& octets) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray lit(const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void enregistre(const QString& c) {
        dialogues.fichiers.push_back(c);
        touche(Qt::CTRL | Qt::Key_S);
    }
    void ouvre(const QString& c) {
        dialogues.fichiers.push_back(c);
        touche(Qt::CTRL | Qt::Key_O);
    }

    // Writes `octets` as `nom` and opens it, which must show the load message once.
    void ouvrerefuse(const char* nom, const QByteArray& octets) {
        ecrit(chemin(nom), octets);
        dialogues.appels.clear();
        ouvre(chemin(nom));
        ASSERT_EQ(dialogues.messages().size(), 1u);
        EXPECT_EQ(dialogues.messages()[0].texte,
                  QStringLiteral("Impossible de charger le fichier"));
    }

    QTemporaryDir dossier;
};

} // namespace orvane::test
