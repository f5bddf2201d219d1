// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/contenurapport.h"

#include <QTextDocument>
#include <memory>

namespace orvane {

// How the report's pictures (the graph, the analyses' plots) go into the document: drawn as
// vectors by an object of the document at each paint, or as images at print resolution.
enum class FormeDessins { vecteurs, images };

// The report laid out for an A4 page within print margins, in units of 1/96 inch: the title
// block, the conditions, the graph, the analyses, the data tables (their heading row repeated
// on each page they run over) and an empty conclusion. A picture sits on a line of its own, so
// that it is never split across pages.
std::unique_ptr<QTextDocument> documentrapport(const ContenuRapport& c, FormeDessins forme);

// The page's margins, in millimetres.
inline constexpr double margerapport = 20;

// The printable width and height of the report's page, in 1/96 inch.
QSizeF pagerapport();

} // namespace orvane
