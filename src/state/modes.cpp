// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/modes.h"

#include <array>

namespace orvane {

const DescriptionMode& description(ModeRepresentation mode) {
    static const std::array<DescriptionMode, nbmodes> modes{{
        {0, 360, 0, 50, 0, "temps", "Substrat (g/l)", std::nullopt},
        {5, 90, 0, 4, 90, "température (°C)", "vitesse initiale", Curseur::temperature},
        {0, 140, 0, 4, 140, "pH", "vitesse initiale", Curseur::ph},
        {0, 10, 0, 5, 10, "Enzyme (UA)", "vitesse initiale", Curseur::enzyme},
        {0, 600, 0, 4, 600, "substrat (g/l)", "vitesse initiale", Curseur::substrat},
    }};
    return modes[size_t(mode)];
}

std::optional<ModeRepresentation> modedecode(int code) {
    if (code < 0 || code >= nbmodes)
        return std::nullopt;
    return ModeRepresentation(code);
}

} // namespace orvane
