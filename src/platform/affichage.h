// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// Why no window can be shown in this environment, or an empty text when one can. Checked
// before the GUI starts so that a missing display is one clear line, not an abort.
QString raisonsansaffichage();

} // namespace orvane
