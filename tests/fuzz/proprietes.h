// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reglages.h"
#include "state/mesures.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <string>

// The properties the fuzz targets check, shared with the test suite that replays their corpora.
// Each returns an empty text when the property holds, else what went wrong.
namespace orvane::fuzz {

struct VerdictLecture {
    bool charge = false; // whether the reader accepted the input
    std::string defaut;
};

// Any input: refused, or loaded so that saving, loading the save and saving again gives the same
// bytes twice, and the loaded store exports to CSV.
VerdictLecture verifielecture(const QByteArray& octets);

// A state the program reached: it saves to a file that loads, and whose reload saves to the
// same bytes.
std::string verifieecriture(const Reglages& reglages, const Mesures& mesures,
                            const std::array<QString, 3>& listes);

} // namespace orvane::fuzz
