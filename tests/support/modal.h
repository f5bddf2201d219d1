#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace orvane::test {

// Acts on the modal window of kind T as soon as it is the active one, so that a test drives a
// dialog another opens (and dialogs they open in turn) without ever blocking.
template <typename T> void quand(std::function<void(T*)> action) {
    auto* attente = new QTimer;
    attente->setInterval(5);
    QObject::connect(attente, &QTimer::timeout, [attente, action] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            attente->stop();
            attente->deleteLater();
            action(w);
        }
    });
    attente->start();
}

} // namespace orvane::test
