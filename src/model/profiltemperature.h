// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

enum class ProfilTemperature { A, B, C, D };

// Temperature factor f(T) of a profile; 0 outside the profile's span of degrees.
double facteurtemperature(ProfilTemperature profil, int t);

} // namespace orvane
