// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// Where the system limits the size of the files a process writes (ulimit -f), a write past the
// limit ends the process with a signal, taking every unsaved experiment with it. Ignored, the
// signal leaves a plain failed write, which the save reports like a full disk.
void survitlimitetaillefichier();

} // namespace orvane
