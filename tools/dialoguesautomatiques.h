// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"

#include <QStringList>
#include <cstdio>

namespace orvane {

// Dialogs for the build's generators, which drive the real windows with nobody at the
// screen: a file dialog answers the next path given, a message is printed and answered no.
class DialoguesAutomatiques final : public Dialogues {
  public:
    ReponseMessage message(const QString& texte, const QString&, BoutonsMessage) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
        ++messages;
        return ReponseMessage::non;
    }
    std::optional<QString> fichierouvrir(const QString&, const QString&, const QString&) override {
        return suivant();
    }
    std::optional<QString> fichierenregistrer(const QString&, const QString&,
                                              const QString&) override {
        return suivant();
    }
    ChoixCouleur couleur(QColor) override { return {}; }
    bool configurerimprimante(QPrinter&) override { return false; }

    QStringList chemins;
    int messages = 0;

  private:
    std::optional<QString> suivant() {
        if (chemins.isEmpty())
            return std::nullopt;
        return chemins.takeFirst();
    }
};

} // namespace orvane
