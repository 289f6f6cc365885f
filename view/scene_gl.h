#pragma once
// The view's GL work on the current context: fixed state and projection, and
// the scene. No window code: the caller owns the context and the swap.

#include "frame_geometry.h"
#include "material_pass.h"
#include "scene_buffers.h"
#include "view_state.h"

struct SceneInput {
    const ViewState& state;
    const FrameVertexBuffer& vertices;
    const SceneBuffers& buffers; // up to date with the vertices, normals too
    bool modelOpen;
    // For Textured and Colour by Material; without them the plain solid pass.
    MaterialPass* materialPass = nullptr;
    const MaterialScene* materials = nullptr;
};

// Viewport, fixed state and projection for a client area of this size. A
// zero-height area keeps the old projection: it has no usable aspect.
void initGlState(int width, int height, bool antialias);

// The modelview matrix of the model: the camera's move, then the turns
// about x, y and z.
void loadModelTransform(const ViewState& state);

// Clears and draws everything; glFinish before returning. clientHeight turns
// the band's corners into window coordinates.
void drawScene(const SceneInput& scene, bool withBand, int clientHeight);

