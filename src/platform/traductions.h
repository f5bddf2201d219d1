// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace orvane {

// Loads the toolkit's French texts (message box buttons, file, colour and print dialogs), so
// they read French whatever the system language, and the program's own catalogue of the texts
// the toolkit's lacks. Returns whether the toolkit's were found.
bool chargetraductions(QCoreApplication& application);

} // namespace orvane
