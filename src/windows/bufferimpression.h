// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/zonedessin.h"
#include "printing/dessinpage.h"
#include "state/mesures.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvane {

// The graph print page: the graph of the stored experiments laid out again as a sheet, with a
// title, the axis titles and one legend row per experiment slot, drawn afresh at each opening.
// It has no title bar, no control box and no minimise or maximise button.
// "&OK" prints the page without its two buttons and closes it; "&Annuler" (or Escape) closes
// it. The check boxes change only what is printed.
class Bufferimpression : public QDialog {
    Q_OBJECT
  public:
    // `imprime` prints the page's snapshot and says whether it was printed.
    Bufferimpression(const Mesures& mesures, const std::array<QColor, nbexperiences>& couleurcourbe,
                     int16_t pasx, int16_t pasy, std::function<bool(QWidget&)> imprime,
                     QWidget* parent = nullptr);

    ZoneDessin* pctzonegraphique = nullptr;             // the plot area
    ZoneDessin* pctoxygene = nullptr;                   // the y-axis strip
    ZoneDessin* pctaxetemps = nullptr;                  // the x-axis strip
    QLabel* titre = nullptr;                            // "Orvane"
    QLabel* lblordonnee = nullptr;                      // the y-axis caption
    QLabel* lblabscisse = nullptr;                      // the x-axis caption
    QLabel* conditions = nullptr;                       // Label2(0), the legend's heading
    QLabel* vitesseinit = nullptr;                      // Label2(1), "Vit. init :"
    QPushButton* Command1 = nullptr;                    // "&OK": prints the page
    QPushButton* Command2 = nullptr;                    // "&Annuler"
    std::array<QLabel*, nbexperiences> numeros{};       // the experiments' numbers
    std::array<QLabel*, nbexperiences> lb1{};           // their colour swatches
    std::array<QCheckBox*, nbexperiences> chkaffiche{}; // whether each is printed
    std::array<QLabel*, nbexperiences> lblexp{};        // their conditions
    std::array<QLabel*, nbexperiences> vi{};            // their initial velocities, over time

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void construitgraphique();
    void construitrangee(int k);
    void chargement();
    void dessine();
    void ok();

    const Mesures& m_;
    DessinPage dessin_;
    std::function<bool(QWidget&)> imprime_;
};

} // namespace orvane
