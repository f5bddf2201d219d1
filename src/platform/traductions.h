#pragma once

class QCoreApplication;

namespace orvane {

// Loads the toolkit's French texts (message box buttons, file, colour and print dialogs), so
// they read French whatever the system language. Returns whether they were found.
bool chargetraductions(QCoreApplication& application);

} // namespace orvane
