#pragma once

#include <cstdint>

namespace orvane {

// Time of day and a monotonic clock, behind an interface so tests can fix the random seed
// and run the pauses without waiting.
class Horloge {
  public:
    virtual ~Horloge() = default;
    virtual uint32_t secondesdepuisminuit() const = 0;
    // Milliseconds from an arbitrary start that never goes back, whatever the time of day
    // does (midnight, a clock set by the user): pauses are measured on it.
    virtual int64_t millisecondes() const = 0;
};

class HorlogeSysteme final : public Horloge {
  public:
    uint32_t secondesdepuisminuit() const override;
    int64_t millisecondes() const override;
};

} // namespace orvane
