#pragma once
// Yardsticks for the view's drawing, with nothing of the view around them:
// the same triangles and a line loop per face in immediate mode (the old
// yardstick, which draws each shared edge twice), and the same work as the
// view sends, as plain client arrays.

#include "frame_geometry.h"
#include "scene_buffers.h"

class wxGLCanvas;

// Draws on the canvas's current context, glFinish, swap.
void bareImmediateLoop(const FrameVertexBuffer& vertices, wxGLCanvas& canvas);

// The same triangles with the same colours and normals as one array draw,
// then the same edges (each shared edge once, as the buffers hold them),
// smoothed and blended when smooth; glFinish, swap.
void sameWorkArrayLoop(const FrameVertexBuffer& vertices, const SceneBuffers& buffers, bool smooth,
                       wxGLCanvas& canvas);
