// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace orvane::test {

// Runs the event loop until `condition` holds or `delai` ms have passed, without sleeping
// between events, so 1 ms timers tick at their own pace.
template <typename Condition> bool attends(Condition condition, int delai) {
    QElapsedTimer horloge;
    horloge.start();
    while (!condition()) {
        if (horloge.elapsed() > delai)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace orvane::test
