// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace orvane {

// The picture on a bound button.
enum class Signe { plus, moins };

// A bound button: a small button showing a plus or a minus, drawn as lines so that it stays
// sharp at any screen density and on paper.
class BoutonBorne : public QToolButton {
  public:
    BoutonBorne(Signe signe, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Signe signe_;
};

} // namespace orvane
