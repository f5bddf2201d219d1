// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/minuterie.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Time of day, a monotonic clock and the timers that tick on it, behind an interface so tests
// can fix the random seed and run the pauses and the runs without waiting.
class Horloge {
  public:
    virtual ~Horloge() = default;
    virtual uint32_t secondesdepuisminuit() const = 0;
    // Milliseconds from an arbitrary start that never goes back, whatever the time of day
    // does (midnight, a clock set by the user): pauses are measured on it.
    virtual int64_t millisecondes() const = 0;
    // A new timer, stopped, that ticks on this clock.
    virtual std::unique_ptr<Minuterie> minuterie() const = 0;
};

class HorlogeSysteme final : public Horloge {
  public:
    uint32_t secondesdepuisminuit() const override;
    int64_t millisecondes() const override;
    std::unique_ptr<Minuterie> minuterie() const override;
};

} // namespace orvane
