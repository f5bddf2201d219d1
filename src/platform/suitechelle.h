// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// A widget that draws or places part of its content itself, and so follows the scale of the
// window it is in beyond its own rectangle and font.
class SuitEchelle {
  public:
    virtual ~SuitEchelle() = default;
    virtual void definirechelle(double echelle) = 0;
};

} // namespace orvane
