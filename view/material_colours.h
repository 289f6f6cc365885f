#pragma once
// A flat colour for each material number: the Colour by Material picture, and
// the faces whose skin is missing in the textured one.

#include <array>

using MaterialColour = std::array<float, 3>;

// Neighbouring numbers get far-apart hues; no two numbers share a colour, and
// none comes near the red of selected faces.
MaterialColour materialColour(int material);
