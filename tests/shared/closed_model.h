#pragma once
// A closed model whose outside is known: a tetrahedron with its apex towards
// +z, in the view's coordinates (x mirrored from the file's X). Its faces are
// wound as the game's importer expects of real files: corners A, B, C run
// counter-clockwise seen from outside in the file's own coordinates (the
// side the game draws of a one-sided face), so clockwise in the mirrored x.

#include "anim_format.h"

#include <array>
#include <cstdint>

namespace closed_model {

constexpr std::array<Vec3f, 4> kVertices = {{{0, 0, 60}, {-60, -40, -30}, {60, -40, -30}, {0, 60, -30}}};

// The three sides that meet at the apex, then the base, which faces -z.
constexpr std::array<std::array<std::uint16_t, 3>, 4> kFaces = {{{0, 2, 1}, {0, 3, 2}, {0, 1, 3}, {1, 2, 3}}};

} // namespace closed_model
