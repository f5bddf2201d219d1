// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/etatgraphique.h"
#include "graph/zonedessin.h"
#include "state/mesures.h"

#include <QObject>
#include <functional>
#include <optional>
#include <utility>

class QGroupBox;
class QLabel;

namespace orvane {

struct TitresPointeur;

// The labels the pointer writes.
struct LecturesPointeur {
    QLabel* titrex = nullptr;
    QLabel* titrey = nullptr;
    QLabel* lblptrx = nullptr;
    QLabel* lblptry = nullptr;
    QLabel* lblordonnees = nullptr;
    QLabel* lblaxetemps = nullptr;
    QGroupBox* cadre = nullptr; // the "Pointeur" frame, whose caption names a snapped curve
};

// A stored sample: experiment slot and sample index.
struct Echantillon {
    int k = 0;
    int i = 0;
    bool operator==(const Echantillon&) const = default;
};

// Hover read-out of the plot, and the rubber-band line that measures a slope and an intercept.
class Pointeur : public QObject {
    Q_OBJECT
  public:
    Pointeur(const Mesures& mesures, EtatPointeur& etat, ZoneDessin& zone,
             const LecturesPointeur& lectures, QObject* parent = nullptr);

    // Whether a timed run is in progress: presses are then ignored.
    std::function<bool()> runenmarche;

    void choisislabelpointeur();
    void enfonce(int bouton, double x, double y);
    // `accroche` (Shift held over the plot): the hover read-out snaps to the sample of a shown
    // curve nearest to the pointer on the screen, marks it and names its experiment.
    void deplace(int bouton, double x, double y, bool accroche = false);
    void relache(int bouton, double x, double y);
    // Empties both read-outs; the titles stay.
    void effacelectures();
    // Back from a snapped read-out: no mark, the frame's own caption.
    void oublieaccroche();
    // The titles and the snapped curve's caption again, in the language now installed.
    void retraduit();
    // The sample of a shown curve drawn nearest to a user-unit point of the plot, among those
    // within the visible bounds.
    std::optional<Echantillon> echantillonproche(double x, double y) const;

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void ligneelastique();
    void titrespente();
    void titreslectures(const TitresPointeur& titres);
    void titresaxes(const TitresPointeur& titres);
    bool accroche(double x, double y);

    const Mesures& m_;
    EtatPointeur& e_;
    ZoneDessin& zone_;
    LecturesPointeur l_;
    bool shift_ = false; // held at the plot's last mouse move
    std::optional<Echantillon> accroche_;
    std::pair<QString, QString> lecturesmontrees_; // the read-out titles it last set: x, then y
    std::pair<QString, QString> axesmontres_;      // the axis titles it last set: y, then x
};

} // namespace orvane
