// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/formesschema.h"
#include "pictures/imagesmolecules.h"

#include <QWidget>

namespace orvane {

// One shape of the binding schema; only the shape is painted, what lies under the rest of
// its box shows through.
class FormeSchema : public QWidget {
    Q_OBJECT
  public:
    FormeSchema(Forme forme, QWidget* parent = nullptr);
    Forme forme() const { return forme_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Forme forme_;
};

// A molecular model on black, rendered for the widget's size and the screen's pixel ratio.
class ImageMolecule : public QWidget {
    Q_OBJECT
  public:
    ImageMolecule(Molecule molecule, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Molecule molecule_;
};

} // namespace orvane
