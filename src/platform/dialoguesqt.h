// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"

#include <QList>
#include <QUrl>
#include <functional>

class QWidget;

namespace orvane {

// The dialogs as Qt shows them, modal to `parent`.
class DialoguesQt final : public Dialogues {
  public:
    explicit DialoguesQt(QWidget* parent = nullptr) : parent_(parent) {}
    void definirparent(QWidget* parent) { parent_ = parent; }
    // The scale of the window they open over: their text grows with it, and their layouts
    // with their text.
    void definirechelle(std::function<double()> echelle) { echelle_ = std::move(echelle); }

    ReponseMessage message(const QString& texte, const QString& titre,
                           BoutonsMessage boutons) override;
    std::optional<QString> fichierouvrir(const QString& titre, const QString& filtre,
                                         const QString& nominitial) override;
    std::optional<QString> fichierenregistrer(const QString& titre, const QString& filtre,
                                              const QString& nominitial) override;
    ChoixCouleur couleur(QColor initiale) override;
    bool configurerimprimante(QPrinter& imprimante) override;

  private:
    double echelle() const;

    QWidget* parent_;
    std::function<double()> echelle_;
};

// "Orvane|*.orv" as a Qt file dialog filter: "Orvane (*.orv)".
QString filtreqt(const QString& filtre);

// The file dialogs' side bar from the one the toolkit remembers: folders that no longer exist
// and the practicals of another copy of the program are left out, and this program's
// practicals (`exemples`, when found) are there once.
QList<QUrl> barrelaterale(const QList<QUrl>& retenues, const QString& exemples);

} // namespace orvane
