// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// What colours an atom: its element, or the molecule it belongs to when a picture tells
// molecules apart.
enum class Teinte : uint8_t { carbone, oxygene, azote, soufre, hydrogene, enzyme, substrat };

// One atom in ångströms, x to the right, y downwards, z towards the viewer.
struct Atome {
    float x = 0, y = 0, z = 0;
    float rayon = 0;
    Teinte teinte = Teinte::carbone;
};

// An ellipsoid of the protein's envelope, in relative units (the model is scaled to its size).
struct Lobe {
    float x, y, z;
    float ax, ay, az;
};

// A plausible globular protein: its residue count sets its size, its lobes its shape.
struct PlanModele {
    uint32_t graine = 1;
    int residus = 300;
    std::vector<Lobe> lobes;
    // Turn of the whole model, in degrees, about the view axes.
    float rotationx = 0, rotationy = 0, rotationz = 0;
    // A short peptide lying along the cleft between the first two lobes, and every atom
    // coloured by molecule rather than by element.
    bool avecsubstrat = false;
};

// Builds the atoms of a plan: residues packed in the envelope, polar side chains on the
// surface pointing outwards, hydrophobic ones inside. The same plan gives the same atoms.
std::vector<Atome> construitmodele(const PlanModele& plan);

} // namespace orvane
