// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/boutonborne.h"
#include "graph/traitementgraphique.h"
#include "graph/zonedessin.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <utility>

namespace orvane {

// The "Représentation graphique" frame: plot area, axis strips, axis titles and the eight
// bound buttons, drawing the store through the graph module.
class CadreGraphique : public QGroupBox {
    Q_OBJECT
  public:
    CadreGraphique(Mesures& mesures, QWidget* parent = nullptr);

    TraitementGraphique& graphique() { return graphique_; }
    // The curves' colours and the pointer, which the graph keeps beside the store.
    EtatGraphique& etat() { return etat_; }
    const EtatGraphique& etat() const { return etat_; }
    ZoneDessin* zone() const { return zone_; }
    ZoneDessin* axex() const { return axex_; }
    ZoneDessin* axey() const { return axey_; }
    QLabel* lblordonnees() const { return lblordonnees_; }
    QLabel* lblaxetemps() const { return lblaxetemps_; }
    QWidget* conteneurboutonsy() const { return conteneury_; }

    QToolButton* btnminmoinstemps = nullptr;  // x minimum down
    QToolButton* btnminplustemps = nullptr;   // x minimum up
    QToolButton* btnmaxmoinstemps = nullptr;  // x maximum down
    QToolButton* btnmaxplustemps = nullptr;   // x maximum up
    QToolButton* btnmaxplusconco2 = nullptr;  // y maximum up
    QToolButton* btnmaxmoinsconco2 = nullptr; // y maximum down
    QToolButton* btnminplusconco2 = nullptr;  // y minimum up
    QToolButton* btnminmoinsconco2 = nullptr; // y minimum down

    // The full redraw of the graph.
    void redessine();

    // The graph as an exported picture: the plot with its axes, labels and axis titles as
    // shown, drawn anew at the picture's own resolution, then one legend row per shown curve.
    QSize tailleexport() const;
    void dessineexport(QPainter& p);

  signals:
    void redessine_fait();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QToolButton* boutonborne(QWidget* parent, int gauche, int haut, Signe signe,
                             bool (*action)(Mesures&));
    void decritgraphique();
    void retraduit();
    void titresdepart();

    Mesures& m_;
    EtatGraphique etat_;
    TraitementGraphique graphique_;
    ZoneDessin* zone_;
    ZoneDessin* axex_;
    ZoneDessin* axey_;
    QWidget* conteneury_;
    QLabel* lblordonnees_;
    QLabel* lblaxetemps_;
    // The start-up axis titles as last shown: y, then x.
    std::pair<QString, QString> titresdepart_;
};

// The blue caption every frame of the main window has.
void legendebleue(QGroupBox* cadre);

} // namespace orvane
