// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reglages.h"

// The values start-up and the settings dialog can give the simulation settings. The dialog's
// sliders and text boxes use these limits, and a file bringing anything else is refused: no
// reachable settings make the model overflow.
namespace orvane {

inline constexpr int kmcreemin = 5;
inline constexpr int kmcreemax = 50;
// The custom Vm is a slider position in tenths.
inline constexpr int vmcreedixiemesmax = 25;
inline constexpr int tdenatcreemin = 64;
inline constexpr int tdenatcreemax = 90;
inline constexpr int actionmin = -10; // "Action pH" and "Action température"
inline constexpr int actionmax = 10;
inline constexpr int phoptimalmin = 0;
inline constexpr int phoptimalmax = 14;
// The noise amplitude is a slider position in percent; 0 only before the dialog's first "OK".
inline constexpr int amplitudealeapourcentmin = 1;
inline constexpr int amplitudealeapourcentmax = 10;
// The width of the denaturation variation in degrees; 0 only before the dialog's first "OK".
inline constexpr int amplitudetdenatmin = 1;
inline constexpr int amplitudetdenatmax = 8;
// The custom enzyme, substrate and inhibitor names.
inline constexpr int longueurmaxnom = 64;

// The settings the dialog stores from its slider positions.
inline double vmcreedeposition(int dixiemes) {
    return dixiemes / 10.0;
}
inline float amplitudealeadeposition(int pourcent) {
    return float(pourcent) / 100.0f;
}

// Whether `valeur` is what a slider position from `min` to `max` gives through `conversion`.
template <typename Conversion>
bool estposition(double valeur, int min, int max, Conversion conversion) {
    for (int position = min; position <= max; ++position)
        if (valeur == double(conversion(position)))
            return true;
    return false;
}

inline bool entierdans(double valeur, int min, int max) {
    return estposition(valeur, min, max, [](int position) { return position; });
}

inline bool nomvalide(const QString& nom) {
    return nom.size() <= longueurmaxnom;
}

// Whether start-up or the settings dialog can have produced these settings (the
// denaturation temperatures in use excepted: files do not carry them).
inline bool reglagesvalides(const Reglages& r) {
    return entierdans(r.kmcree, kmcreemin, kmcreemax) &&
           estposition(r.vmcree, 0, vmcreedixiemesmax, vmcreedeposition) &&
           entierdans(r.tdenatcree, tdenatcreemin, tdenatcreemax) &&
           entierdans(r.actionph, actionmin, actionmax) &&
           entierdans(r.actiontemperature, actionmin, actionmax) &&
           entierdans(r.phoptimal, phoptimalmin, phoptimalmax) &&
           (r.amplitudealea == 0 ||
            estposition(r.amplitudealea, amplitudealeapourcentmin, amplitudealeapourcentmax,
                        amplitudealeadeposition)) &&
           (r.amplitudetdenat == 0 ||
            entierdans(r.amplitudetdenat, amplitudetdenatmin, amplitudetdenatmax)) &&
           nomvalide(r.nomenzymecreee) && nomvalide(r.nomsubstratcree) && nomvalide(r.nomic) &&
           nomvalide(r.nominc);
}

} // namespace orvane
