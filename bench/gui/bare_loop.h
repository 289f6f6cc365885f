#pragma once
// The yardstick for the view's drawing: the same triangles and line loops in
// immediate mode, with nothing of the view around them.

#include "frame_geometry.h"

class wxGLCanvas;

// Draws on the canvas's current context, glFinish, swap.
void bareImmediateLoop(const FrameVertexBuffer& vertices, wxGLCanvas& canvas);
