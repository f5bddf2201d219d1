// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/version.h"

#include <QDialog>
#include <QTimer>

class QLabel;

namespace orvane {

// The start-up window: title and version over a picture; closes after 5 seconds, on a click
// or on any key.
class FrmSplash : public QDialog {
    Q_OBJECT
  public:
    explicit FrmSplash(QWidget* parent = nullptr);

    // Shows the splash and returns once it is drawn, or closed, or after a second at most: what
    // the program builds next is built behind it.
    void montre();

    QLabel* lblProductName = nullptr;
    QLabel* lblombre = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer timer1;

  signals:
    // The first drawing of the splash is done.
    void dessinee();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    bool dessinee_ = false;
};

} // namespace orvane
