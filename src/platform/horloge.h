#pragma once

#include <cstdint>

namespace orvane {

// Time of day, behind an interface so tests can fix the random seed and the pauses.
class Horloge {
  public:
    virtual ~Horloge() = default;
    virtual uint32_t secondesdepuisminuit() const = 0;
};

class HorlogeSysteme final : public Horloge {
  public:
    uint32_t secondesdepuisminuit() const override;
};

} // namespace orvane
