// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace orvane::test {

// How long a test waits for a modal window it expects before failing.
inline constexpr int delaimodal = 20000;

inline std::string testencours() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

// Acts on the modal window of kind T as soon as it is the active one, so that a test drives a
// dialog another opens (and dialogs they open in turn) without ever blocking. When no such
// window shows within `delai` ms the test fails, naming the window it waited for, and the
// modal window then open in its place, if any, is closed so that the test goes on.
template <typename T>
void quand(std::function<void(T*)> action, const char* attendue = T::staticMetaObject.className(),
           int delai = delaimodal) {
    auto* attente = new QTimer;
    attente->setInterval(5);
    const std::string test = testencours();
    auto horloge = std::make_shared<QElapsedTimer>();
    horloge->start();
    QObject::connect(attente, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<T*>(modal)) {
            attente->stop();
            attente->deleteLater();
            action(w);
            return;
        }
        // A wait the test no longer needs: its window never came, which it checks itself.
        const bool perimee = testencours() != test;
        if (!perimee && horloge->elapsed() < delai)
            return;
        attente->stop();
        attente->deleteLater();
        if (perimee)
            return;
        ADD_FAILURE() << "waited " << delai << " ms for the modal window " << attendue
                      << (modal ? ", while \"" + modal->windowTitle().toStdString() + "\" (" +
                                      modal->metaObject()->className() + ") was open: closed"
                                : std::string(" to open"));
        if (modal)
            modal->close();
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

// Acts on the next modal window, whatever its kind, as soon as it shows.
inline void surlemodal(std::function<void(QWidget*)> action) {
    quand<QWidget>(std::move(action), "of any kind");
}

} // namespace orvane::test
