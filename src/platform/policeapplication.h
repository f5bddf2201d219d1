// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QApplication;

namespace orvane {

// The windows are laid out in twips for a narrow 8-point sans-serif. Liberation Sans has the
// metrics of the font they were drawn for; the fallbacks keep texts narrow where it is missing.
QFont policeapplication();

// "Arial" at a size and weight, as the splash and the print page name it: Liberation Sans.
QFont policearial(double points, bool gras);

// The narrow cut of the application font, for long texts in fixed boxes (curve legends).
QFont policeetroite(double points);

// Makes the application font the one every window uses.
void installepoliceapplication(QApplication& application);

} // namespace orvane
