// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// The program's names, under which the toolkit keeps its settings: set before any is read.
void nommeprogramme();

} // namespace orvane
