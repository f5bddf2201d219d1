// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

// Reads a zip archive back as an office suite does, from its central directory: the toolkit
// writes one (an OpenDocument file) but has no public reader.
namespace orvane::test {

// Every member's name and content, stored or deflated; none when the archive is malformed or
// a member's content does not match its recorded size and checksum.
std::optional<std::map<QString, QByteArray>> litzip(const QByteArray& archive);

} // namespace orvane::test
