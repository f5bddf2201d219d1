// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// The scroll buttons of every tab bar are named for a screen reader in the interface's language
// of the moment: the toolkit names them once, when the bar is made, and never again. Done once,
// on the application.
void installedefilementonglets();

} // namespace orvane
