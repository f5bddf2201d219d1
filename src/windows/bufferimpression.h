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
    Bufferimpression(const Mesures& mesures, int16_t pasx, int16_t pasy,
                     std::function<bool(QWidget&)> imprime, QWidget* parent = nullptr);

    ZoneDessin* pctzonegraphique = nullptr;
    ZoneDessin* pctoxygene = nullptr;
    ZoneDessin* pctaxetemps = nullptr;
    QLabel* titre = nullptr;
    QLabel* lblordonnee = nullptr;
    QLabel* lblabscisse = nullptr;
    QLabel* conditions = nullptr;  // Label2(0)
    QLabel* vitesseinit = nullptr; // Label2(1)
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    std::array<QLabel*, nbexperiences> numeros{};
    std::array<QLabel*, nbexperiences> lb1{};
    std::array<QCheckBox*, nbexperiences> chkaffiche{};
    std::array<QLabel*, nbexperiences> lblexp{};
    std::array<QLabel*, nbexperiences> vi{};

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
