// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/cadregraphique.h"
#include "platform/surfacedessin.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace orvane::test {

// One picture of the graph whose pixels are kept as a reference: ten full curves in a mode,
// then a background colour, bound button clicks and a full redraw, as a user would do them.
struct SceneGraphique {
    const char* nom;
    int mode;    // 0 substrate = f(t); 1 to 4 the sweeps
    QColor fond; // chosen with "Couleur", or white when unset
    std::vector<QToolButton * CadreGraphique::*> clics; // bound buttons, in order
    bool redessinfinal = true;                          // else the picture as the runs drew it
};

const std::vector<SceneGraphique>& scenesgraphique();

// Plays the scene on a new main window, started offscreen at scale 1 without its splash, and
// returns its y-axis strip, plot area and x-axis strip as they show on screen, in one picture
// laid out as in the graph frame. An empty picture when the window is not at scale 1.
QImage rendscene(const SceneGraphique& scene);

} // namespace orvane::test
