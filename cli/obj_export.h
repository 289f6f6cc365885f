#pragma once
// One frame's corner positions as a Wavefront OBJ, so it opens in any 3D
// program.

#include "frame_geometry.h"
#include "mesh_format.h"

#include <ostream>
#include <string>
#include <vector>

// Three vertices per face, exactly the corners the view draws, then the faces
// in one group per material number ("material_N"), ascending.
void writeFrameObj(std::ostream& out, const FrameVertexBuffer& corners, const std::vector<MeshTriangle>& triangles,
                   const std::string& title);
