// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrinter>
#include <functional>

namespace orvane {

// The largest document printed to a file; it is held in memory between the print and the save.
inline constexpr qint64 taillemaximaleimpression = qint64(256) << 20;

// Prints with `dessin` to the PDF file the printer is set to, as every save of the program
// writes: the job goes to a temporary file, and the chosen file is replaced only once the
// whole document is there and saved beside it. On failure (a full disk, a folder that cannot
// be written, a target that is not a regular file) the chosen file is left as it was. Returns
// whether the file now holds the document.
bool imprimedansfichier(QPrinter& imprimante, const std::function<bool(QPrinter&)>& dessin);

} // namespace orvane
