#pragma once
// One normal per face, given to each of its three corners, pointing out of
// the side the view shows as the face's front: the lighting then shows every
// face by its own turn toward the light, wherever it lies.

#include "frame_geometry.h"

#include <vector>

// frontClockwise: the front is the side from which A, B, C run clockwise on
// screen (the view's winding), else counter-clockwise. Nine floats per face
// into normals, unnormalised (GL normalises them); a degenerate face's is 0.
void faceNormals(const FrameVertexBuffer& corners, bool frontClockwise, std::vector<float>& normals);
