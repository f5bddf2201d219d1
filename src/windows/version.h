// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// "Version 3.2.0": the program's major, minor and revision numbers.
QString texteversion();

} // namespace orvane
