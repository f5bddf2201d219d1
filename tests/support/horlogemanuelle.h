// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/horloge.h"

#include <algorithm>
#include <vector>

namespace orvane::test {

// A timer that ticks only when the test says, with no event loop.
class MinuterieManuelle final : public Minuterie {
  public:
    explicit MinuterieManuelle(std::vector<MinuterieManuelle*>& liste) : liste_(liste) {
        liste_.push_back(this);
    }
    ~MinuterieManuelle() override { std::erase(liste_, this); }

    void demarre(int intervalle, bool unique) override {
        actif_ = true;
        intervalle_ = intervalle;
        unique_ = unique;
    }
    void arrete() override { actif_ = false; }
    bool actif() const override { return actif_; }
    int intervalle() const { return intervalle_; }

    // One tick, as the event loop would give it; false when the timer is stopped.
    bool tick() {
        if (!actif_)
            return false;
        if (unique_)
            actif_ = false;
        if (surtick)
            surtick();
        return true;
    }

  private:
    std::vector<MinuterieManuelle*>& liste_;
    bool actif_ = false;
    bool unique_ = false;
    int intervalle_ = 0;
};

// A clock at noon that never moves, whose timers tick only when the test ticks them.
class HorlogeManuelle final : public Horloge {
  public:
    uint32_t secondesdepuisminuit() const override { return 43200; }
    int64_t millisecondes() const override { return 0; }
    std::unique_ptr<Minuterie> minuterie() const override {
        return std::make_unique<MinuterieManuelle>(minuteries_);
    }
    // The timers made on this clock and still alive, oldest first.
    const std::vector<MinuterieManuelle*>& minuteries() const { return minuteries_; }

  private:
    mutable std::vector<MinuterieManuelle*> minuteries_;
};

} // namespace orvane::test
