#pragma once
// The view's GL work on the current context: fixed state and projection, the
// scene, and selection-mode picking. No window code: the caller owns the
// context and the swap.

#include "frame_geometry.h"
#include "highlight_set.h"
#include "picking.h"
#include "view_state.h"

#include <cstdint>
#include <vector>

struct SceneInput {
    const ViewState& state;
    const FrameVertexBuffer& vertices;
    const HighlightSet& highlights;
    bool modelOpen;
};

// Viewport, fixed state and projection for a client area of this size. A
// zero-height area keeps the old projection: it has no usable aspect.
void initGlState(int width, int height, bool antialias);

// Clears and draws everything; glFinish before returning. clientHeight turns
// the band's corners into window coordinates.
void drawScene(const SceneInput& scene, bool withBand, int clientHeight);

// Draws every face under its name in selection mode through the region and
// returns glRenderMode's hit count; the projection is restored by the caller.
int pickFaces(const SceneInput& scene, const PickRegion& region, int width, int height,
              std::vector<std::uint32_t>& records);
