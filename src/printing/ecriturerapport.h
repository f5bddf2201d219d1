// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/contenurapport.h"

#include <QByteArray>

namespace orvane {

// The report as the bytes of a PDF file, its pictures as vectors, or of an OpenDocument text,
// its pictures at print resolution; empty when the writer fails.
QByteArray rapportpdf(const ContenuRapport& c);
QByteArray rapportodt(const ContenuRapport& c);

} // namespace orvane
