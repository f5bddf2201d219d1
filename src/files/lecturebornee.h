// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// The whole content of a regular file of at most `maximum` bytes. Anything else (missing, a
// folder, a FIFO, a device, larger) gives nothing without being read: opening a FIFO with no
// writer or reading a device may never end.
std::optional<QByteArray> litfichierborne(const QString& chemin, qint64 maximum);

} // namespace orvane
