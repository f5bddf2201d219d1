#pragma once

#include "platform/dialogues.h"

class QWidget;
class QPrinter;

namespace orvane {

// The dialogs as Qt shows them, modal to `parent`.
class DialoguesQt final : public Dialogues {
  public:
    explicit DialoguesQt(QWidget* parent = nullptr) : parent_(parent) {}
    void definirparent(QWidget* parent) { parent_ = parent; }
    void definirimprimante(QPrinter* imprimante) { imprimante_ = imprimante; }

    ReponseMessage message(const QString& texte, const QString& titre,
                           BoutonsMessage boutons) override;
    std::optional<QString> fichierouvrir(const QString& titre, const QString& filtre,
                                         const QString& nominitial) override;
    std::optional<QString> fichierenregistrer(const QString& titre, const QString& filtre,
                                              const QString& nominitial) override;
    std::optional<Couleur> couleur(Couleur initiale) override;
    bool configurerimprimante() override;

  private:
    QWidget* parent_;
    QPrinter* imprimante_ = nullptr;
};

// "Orvane|*.orv" as a Qt file dialog filter: "Orvane (*.orv)".
QString filtreqt(const QString& filtre);

} // namespace orvane
