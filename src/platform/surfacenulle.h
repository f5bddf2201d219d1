// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surfacedessin.h"

namespace orvane {

// A surface that draws nothing, for the parts of a picture that are not wanted.
class SurfaceNulle final : public SurfaceDessin {
  public:
    void echelle(double, double, double, double) override {}
    void efface() override {}
    void point(double, double, QColor) override {}
    void ligne(double, double, double, double) override {}
    void ligneversa(double, double, QColor) override {}
    void imprime(const std::vector<ElementImpression>&) override {}
};

} // namespace orvane
