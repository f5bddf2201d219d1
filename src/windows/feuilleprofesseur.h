// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/feuilleenigme.h"

#include <QByteArray>
#include <vector>

namespace orvane {

// The teacher's sheet as a PDF: each variant's code and its true values, with the conditions
// at which Vm holds.
QByteArray pdffeuilleprofesseur(const QString& nomaffiche, const std::vector<ValeursVraies>& v);

} // namespace orvane
