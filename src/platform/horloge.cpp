// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/horloge.h"

#include <QTime>
#include <chrono>

namespace orvane {

// Truncates to whole seconds of local time, so the value stays within 0 to 86 399: 86 399 999 ms
// gives 86 399.
uint32_t HorlogeSysteme::secondesdepuisminuit() const {
    return uint32_t(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

int64_t HorlogeSysteme::millisecondes() const {
    using namespace std::chrono;
    // steady_clock rather than the wall clock is what keeps this count from going back.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Minuterie> HorlogeSysteme::minuterie() const {
    return std::make_unique<MinuterieQt>();
}

} // namespace orvane
