// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orvane {

// Centres a window on its screen's available area.
void centrefenetre(QWidget& fenetre);

} // namespace orvane
