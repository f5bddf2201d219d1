// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace orvane {

enum class FormatExport { png, svg, pdf };

// The format a file name asks for by its extension, whatever its case.
std::optional<FormatExport> formatexport(const QString& chemin);

// A picture of `taille` device-independent pixels drawn by `dessin`, as the bytes of a PNG file
// at twice the screen's density, or of a SVG or PDF file in vector form.
QByteArray exporteimage(FormatExport format, QSize taille,
                        const std::function<void(QPainter&)>& dessin, const QString& titre);

} // namespace orvane
