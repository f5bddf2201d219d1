#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orvane::test {

// Acts on the next modal window as soon as it shows, so a test never blocks on it.
inline void surlemodal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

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

// Triggers `commande` and acts on the window of kind T it opens, which is closed afterwards if
// `action` left it open. Returns whether it opened.
template <typename T> bool ouvrepar(QAction* commande, std::function<void(T*)> action) {
    bool vu = false;
    quand<T>([&](T* d) {
        vu = true;
        action(d);
        if (d->isVisible())
            d->done(QDialog::Rejected);
    });
    commande->trigger();
    return vu;
}

} // namespace orvane::test
