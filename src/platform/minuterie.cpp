// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/minuterie.h"

#include <QTimer>

namespace orvane {

MinuterieQt::MinuterieQt() : timer_(std::make_unique<QTimer>()) {
    // The precise type keeps millisecond accuracy. The toolkit's default coarse type may stray by
    // a few percent of the interval.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // surtick may be unset. A tick then does nothing.
        if (surtick)
            surtick();
    });
}

MinuterieQt::~MinuterieQt() = default;

void MinuterieQt::demarre(int intervalle, bool unique) {
    // Set before every start, so the same timer can switch between repeating and single-shot runs.
    timer_->setSingleShot(unique);
    timer_->start(intervalle);
}

void MinuterieQt::arrete() {
    timer_->stop();
}

bool MinuterieQt::actif() const {
    return timer_->isActive();
}

} // namespace orvane
