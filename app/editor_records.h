#pragma once
// The process-wide records, owned once by the application and handed by
// reference to both windows.

#include "frame_geometry.h"
#include "highlight_set.h"
#include "model_store.h"
#include "view_state.h"

struct EditorRecords {
    ModelStore store;
    FrameVertexBuffer frameVertices;
    HighlightSet highlights;
    ViewState viewState;
};
