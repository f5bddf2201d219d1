#include "platform/horloge.h"

#include <QTime>

namespace orvane {

uint32_t HorlogeSysteme::secondesdepuisminuit() const {
    return uint32_t(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

} // namespace orvane
