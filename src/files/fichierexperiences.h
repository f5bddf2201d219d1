// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reglages.h"
#include "state/mesures.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

namespace orvane {

// Everything an experiment file carries: the settings (not the denaturation temperatures),
// the mode and bounds, the three list texts and the whole store.
struct ContenuFichier {
    Reglages reglages;
    Mesures mesures;
    std::array<QString, 3> listes; // enzyme, substrate, other molecule
};

inline constexpr int lignesfichier = 6033;

// Appends the six fields of sample i of slot k, as both the experiment file and the CSV write
// them, with the line end.
void ajouteechantillon(QByteArray& o, const Mesures& m, size_t i, size_t k);

QByteArray ecritfichier(const Reglages& reglages, const Mesures& mesures,
                        const std::array<QString, 3>& listes);

// Larger files are refused unread: the writer's largest file, every number at its longest and
// every name at its longest, is about a tenth of it.
inline constexpr qint64 taillemaximalefichier = 4 * 1024 * 1024;

// The whole file read and checked; nothing when any field is missing, malformed or out of its
// range, when the settings are beyond what start-up and the settings dialog give, or when
// anything but blank lines follows the last sample.
std::unique_ptr<ContenuFichier> litfichier(const QByteArray& octets);

} // namespace orvane
