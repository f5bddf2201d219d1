// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/horloge.h"
#include "platform/suitechelle.h"
#include "windows/schemainteractif.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTabWidget;

namespace orvane {

// "Schémas et images": the binding schema on the first tab, a molecular model of an enzyme
// on each of the six others. Built anew at each opening.
class Schemas : public QDialog, public SuitEchelle {
    Q_OBJECT
  public:
    Schemas(const Horloge& horloge, QWidget* parent = nullptr);
    // The tabs' contents are placed at the window's scale.
    void definirechelle(double echelle) override;

    QTabWidget* SSTab1 = nullptr;       // the seven tabs
    SchemaInteractif* schema = nullptr; // the first tab's schema
    QPushButton* btnOK = nullptr;       // "&OK": closes the window

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    struct Place {
        QWidget* widget;
        QRect twips; // from the tab control's top-left corner, tabs included
    };
    QWidget* onglet(const QString& legende);
    void place(QWidget* w, QRect twips);
    void placecontenus();

    std::vector<Place> places_;
    double echelle_ = 1;
};

} // namespace orvane
