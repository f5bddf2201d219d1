// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogues.h"
#include "platform/suitechelle.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvane {

class ImageMolecule;

// The about box: title, version and description beside a small molecular model, and a
// button that starts the system's information tool. Built anew at each opening.
class FrmAbout : public QDialog, public SuitEchelle {
    Q_OBJECT
  public:
    FrmAbout(Dialogues& dialogues, QWidget* parent = nullptr);
    void definirechelle(double echelle) override { echelle_ = echelle; }

    ImageMolecule* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void cmdsysinfoclic();

    Dialogues& dialogues_;
    double echelle_ = 1;
};

} // namespace orvane
