// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/langue.h"

class QApplication;

namespace orvane {

// What every run of the program sets before its first window, tests included: the program's
// names (where the toolkit keeps its preferences), its widget style, the application font,
// the language's catalogues, what screen readers are told of its lists, and that a write past
// the system's file-size limit fails rather than ending the program.
void prepareapplication(QApplication& application, Langue langue);

} // namespace orvane
