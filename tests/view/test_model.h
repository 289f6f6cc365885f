#pragma once
// Small models built in memory: faces given by their corner positions, one
// frame or several.

#include "frame_geometry.h"

#include <array>
#include <vector>

using Triangle = std::array<Vec3f, 3>;
using FrameShapes = std::vector<Triangle>;

// Every frame holds the same number of triangles; each triangle has its own
// three vertices, held in the given animation layout. The model is open.
void fillModel(ModelStore& store, const std::vector<FrameShapes>& frames, AnimLayout layout = AnimLayout::Packed);

// A cols x rows grid of small triangles in the z = 0 plane, centred on the origin.
FrameShapes triangleGrid(int cols, int rows, float pitch);
