// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/modes.h"

#include <QtGlobal>
#include <array>

namespace orvane {

// One row per mode, in ModeRepresentation order: plot bounds, last swept index, the two captions
// and the swept slider. QT_TRANSLATE_NOOP only marks the French captions for the "modes" context,
// so callers must translate them. The temperature row starts its plot at x 5 while its sweep
// writes samples 0 to 90. The pH row sweeps 0 to 140, that is pH 0 to 14.0.
const DescriptionMode& description(ModeRepresentation mode) {
    static const std::array<DescriptionMode, nbmodes> modes{{
        {0, 360, 0, 50, 0, QT_TRANSLATE_NOOP("modes", "temps"),
         QT_TRANSLATE_NOOP("modes", "Substrat (g/l)"), std::nullopt},
        {5, 90, 0, 4, 90, QT_TRANSLATE_NOOP("modes", "température (°C)"),
         QT_TRANSLATE_NOOP("modes", "vitesse initiale"), Curseur::temperature},
        {0, 140, 0, 4, 140, QT_TRANSLATE_NOOP("modes", "pH"),
         QT_TRANSLATE_NOOP("modes", "vitesse initiale"), Curseur::ph},
        {0, 10, 0, 5, 10, QT_TRANSLATE_NOOP("modes", "Enzyme (UA)"),
         QT_TRANSLATE_NOOP("modes", "vitesse initiale"), Curseur::enzyme},
        {0, 600, 0, 4, 600, QT_TRANSLATE_NOOP("modes", "substrat (g/l)"),
         QT_TRANSLATE_NOOP("modes", "vitesse initiale"), Curseur::substrat},
    }};
    return modes[size_t(mode)];
}

// Codes 0 to 4 map directly onto the contiguous enumerators, so the cast is valid only after this
// range check.
std::optional<ModeRepresentation> modedecode(int code) {
    if (code < 0 || code >= nbmodes)
        return std::nullopt;
    return ModeRepresentation(code);
}

} // namespace orvane
