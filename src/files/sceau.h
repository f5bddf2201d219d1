// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace orvane {

// The protected form of a mystery enzyme: magic bytes, a version, the length, then the text
// and its checksum masked by a keystream from a key built into the program. The key is not a
// secret (the program must read the values to simulate the enzyme): the mask only keeps the
// values out of sight of someone with the program and a text editor.
inline constexpr char magicsceau[] = "ORVX";
inline constexpr unsigned char versionsceau = 1;
// As large as an experiment file may be.
inline constexpr int taillemaximaletexte = 4 * 1024 * 1024;

// Masks or unmasks `octets` in place (the mask is its own inverse).
void masque(QByteArray& octets);

QByteArray scelle(const QByteArray& texte);

// The text, or nothing when the magic, version, length or checksum is wrong.
std::optional<QByteArray> descelle(const QByteArray& octets);

} // namespace orvane
