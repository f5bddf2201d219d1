// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

class QWidget;

namespace orvane {

// Runs an action on one kind of mouse event over the widgets it watches.
class FiltreSouris : public QObject {
  public:
    FiltreSouris(QEvent::Type genre, std::function<void()> action, QObject* parent)
        : QObject(parent), genre_(genre), action_(std::move(action)) {}
    void surveille(QWidget* widget);

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    QEvent::Type genre_;
    std::function<void()> action_;
};

} // namespace orvane
