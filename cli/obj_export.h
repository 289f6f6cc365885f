#pragma once
// One frame's corner positions as a Wavefront OBJ with its material library,
// so it opens textured in any 3D program.

#include "frame_geometry.h"
#include "mesh_format.h"
#include "package_script.h"

#include <ostream>
#include <string>
#include <vector>

// Three vertices and three skin coordinates per face, exactly the corners the
// view draws, then the faces in one group per material number ("material_N"),
// ascending, each using the material of that name from mtlName.
void writeFrameObj(std::ostream& out, const FrameVertexBuffer& corners, const std::vector<MeshTriangle>& triangles,
                   const std::string& title, const std::string& mtlName);

// One material per material number the faces use; map_Kd names the skin the
// package gives it, relative to mtlFolder where it can be.
void writeFrameMtl(std::ostream& out, const std::vector<MeshTriangle>& triangles, std::size_t faceCount,
                   const PackageInfo& package, const std::string& mtlFolder);
