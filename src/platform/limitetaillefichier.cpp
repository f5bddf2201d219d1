// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/limitetaillefichier.h"

#include <csignal>

namespace orvane {

void survitlimitetaillefichier() {
#ifdef SIGXFSZ
    // Only where the platform defines SIGXFSZ. Elsewhere this function does nothing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace orvane
