#pragma once

#include <QString>

namespace orvane {

// "Version 3.2.0": the program's major, minor and revision numbers.
QString texteversion();

} // namespace orvane
