// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/mesures.h"

#include <QColor>
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvane {

// The curve legends: for each of the ten slots its number, its colour, a box that shows or
// hides its curve at once in the store, and the conditions at the start of its experiment.
// Placed over the lower part of the main window; "&OK" is the only way to close it.
class Dlgcourbes : public QDialog {
    Q_OBJECT
  public:
    // `place`: where it opens on the screen, over the lower part of the main window.
    Dlgcourbes(Mesures& mesures, const std::array<QColor, nbexperiences>& couleurcourbe,
               QWidget* fenetreprincipale, QPoint place);

    // The box's caption, "affichée" or "masquée": too narrow to show, it is the box's name.
    QString legendecase(int k) const { return legendes_[size_t(k)]; }

    std::array<QLabel*, nbexperiences> Label1{};        // the experiments' numbers
    std::array<QLabel*, nbexperiences> lb1{};           // their colour swatches
    std::array<QCheckBox*, nbexperiences> chkaffiche{}; // whether each curve is shown
    std::array<QLabel*, nbexperiences> lblexp{};        // their conditions at the start
    QPushButton* Command2 = nullptr;                    // "&OK"

  public slots:
    void reject() override {} // only "&OK" closes it

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void construitrangee(int k);
    void clicaffiche(int k, bool coche);

    Mesures& m_;
    const std::array<QColor, nbexperiences>& couleurcourbe_;
    std::array<QString, nbexperiences> legendes_;
    bool fermeok_ = false;
};

} // namespace orvane
