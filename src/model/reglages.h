#pragma once

#include "model/catalogue.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvane {

// Booleans hold -1 for true and 0 for false, as the experiment file carries them.
struct Reglages {
    int16_t enzymecreee = 0;
    double kmcree = 10;
    double vmcree = 1;
    int16_t tdenatcree = 72;
    double actionph = 0;
    double actiontemperature = 0;
    double phoptimal = 7;
    int16_t tressensibleph = 0;
    QString nomenzymecreee = QStringLiteral("Enzyme");
    QString nomsubstratcree = QStringLiteral("Substrat");
    QString nominc = QStringLiteral("INC");
    QString nomic = QStringLiteral("IC");
    int16_t simulealea = 0;
    float amplitudealea = 0;
    int16_t tdenatvariable = 0;
    float amplitudetdenat = 0;
    std::array<int16_t, 8> tdenat = tdenatdemarrage;
};

} // namespace orvane
