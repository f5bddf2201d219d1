#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes valeursprofils.h: the four temperature profiles at every whole degree from 0 to 90,
computed here from the published formulas as written, independently of the program's code.

    python3 tests/model/valeursprofils.py > tests/model/valeursprofils.h
"""

from math import exp


def montee(t, diviseur):
    return (exp(0.056 * t) - 1) / diviseur


def descente(sommet, t, decalage):
    return sommet - (exp(0.05 * (t - decalage)) - 1)


# Profile: divisor of the rise (0 to 40), values at 41, 42 and 43, constant and start of the
# falling piece, last degree with activity.
PROFILS = {
    "A": (6, (1.51, 1.59, 1.58), 1.52, 45, 63),
    "B": (6, (1.53, 1.58, 1.55), 1.52, 44, 62),
    "C": (5, (1.64, 1.6, 1.56), 1.53, 43, 61),
    "D": (6, (1.51, 1.52, 1.52), 1.52, 44, 62),
}


def facteur(profil, t):
    diviseur, palier, sommet, decalage, dernier = PROFILS[profil]
    if t <= 40:
        return montee(t, diviseur)
    if t <= 43:
        return palier[t - 41]
    if t <= dernier:
        return descente(sommet, t, decalage)
    return 0.0


print("#pragma once")
print()
print("// Written by valeursprofils.py from the temperature profiles' formulas; do not edit.")
print("// One row per degree from 0 to 90: profiles A, B, C and D.")
print()
print("namespace orvane::test {")
print()
print("// clang-format off")
print("inline constexpr double valeursprofils[91][4] = {")
for t in range(91):
    valeurs = ", ".join(repr(facteur(p, t)) for p in "ABCD")
    print(f"    {{{valeurs}}}, // {t}")
print("};")
print("// clang-format on")
print()
print("} // namespace orvane::test")
