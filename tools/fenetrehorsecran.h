// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialoguesautomatiques.h"
#include "platform/horloge.h"
#include "state/programme.h"
#include "windows/fprinc800.h"

#include <QAction>
#include <QCoreApplication>
#include <memory>

namespace orvane {

// A fixed time of day, so that what the generators make is the same at every build, and a
// monotonic clock that runs a second per reading; the timers are the toolkit's.
class HorlogeFixe final : public Horloge {
  public:
    uint32_t secondesdepuisminuit() const override { return 36000; }
    int64_t millisecondes() const override { return lectures_++ * 1000; }
    std::unique_ptr<Minuterie> minuterie() const override {
        return std::make_unique<MinuterieQt>();
    }

  private:
    mutable int64_t lectures_ = 0;
};

// The real main window, loaded and shown off-screen, for the build's generators to drive.
class FenetreHorsEcran {
  protected:
    FenetreHorsEcran() {
        fenetre_.chargement();
        fenetre_.show();
        QCoreApplication::processEvents();
    }

    // Chooses a mode from its menu item with the store emptied first, as the change itself
    // would empty it: nobody is there to answer whether unsaved experiments may go.
    void choisitmode(QAction* mode) {
        fenetre_.menus().mnueffacertout->trigger();
        mode->trigger();
    }

    std::unique_ptr<Programme> programme_ = std::make_unique<Programme>();
    DialoguesAutomatiques dialogues_;
    HorlogeFixe horloge_;
    Fprinc800 fenetre_{*programme_, dialogues_, horloge_};
};

} // namespace orvane
