// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

namespace orvane {

// The part of a dotted line that crosses `zone`, or nothing when it misses it. The part starts
// a whole number of dash periods after the line's start, so that its dots fall where the whole
// line's would: drawing it gives the same picture. The toolkit draws a dotted line solid once
// it holds too many dots, which a grid line running far off the plot does at any scale but 1.
std::optional<QLineF> decoupetrait(const QLineF& ligne, const QRectF& zone, double periode);

} // namespace orvane
