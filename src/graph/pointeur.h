#pragma once

#include "graph/zonedessin.h"
#include "state/programme.h"

#include <QObject>
#include <functional>

class QLabel;

namespace orvane {

// The labels the pointer writes.
struct LecturesPointeur {
    QLabel* titrex = nullptr;
    QLabel* titrey = nullptr;
    QLabel* lblptrx = nullptr;
    QLabel* lblptry = nullptr;
    QLabel* lblordonnees = nullptr;
    QLabel* lblaxetemps = nullptr;
};

// Hover read-out of the plot, and the rubber-band line that measures a slope and an intercept.
class Pointeur : public QObject {
    Q_OBJECT
  public:
    Pointeur(Programme& p, ZoneDessin& zone, const LecturesPointeur& lectures,
             QObject* parent = nullptr);

    // Whether a timed run is in progress: presses are then ignored.
    std::function<bool()> runenmarche;

    void choisislabelpointeur();
    void enfonce(int bouton, double x, double y);
    void deplace(int bouton, double x, double y);
    void relache(int bouton, double x, double y);
    // Empties both read-outs; the titles stay.
    void effacelectures();

  private:
    void ligneelastique();

    Programme& p_;
    ZoneDessin& zone_;
    LecturesPointeur l_;
};

} // namespace orvane
