// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace orvane {

// A timer that ticks on the event loop of its thread, between handlers, never inside one.
// Behind an interface so that a test can give the ticks itself, without an event loop.
class Minuterie {
  public:
    virtual ~Minuterie() = default;
    // Ticks every `intervalle` ms from now on, or once when `unique`; a running timer
    // restarts.
    virtual void demarre(int intervalle, bool unique = false) = 0;
    virtual void arrete() = 0;
    virtual bool actif() const = 0;

    // Called at each tick.
    std::function<void()> surtick;
};

// The toolkit's precise timer: a 1 ms interval really ticks about every millisecond.
class MinuterieQt final : public Minuterie {
  public:
    MinuterieQt();
    ~MinuterieQt() override;
    void demarre(int intervalle, bool unique = false) override;
    void arrete() override;
    bool actif() const override;

  private:
    std::unique_ptr<QTimer> timer_;
};

} // namespace orvane
