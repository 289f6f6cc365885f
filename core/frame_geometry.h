#pragma once
// Corner positions of the frame on show, nine floats per face, and the rules
// that step the frame on show.

#include "model_store.h"

#include <vector>

// Face t's corners A, B, C (x, y, z each) at floats 9t ... 9t+8.
using FrameVertexBuffer = std::vector<float>;

constexpr std::size_t kFloatsPerFace = 9;

// Rebuilds the buffer from currentFrame. Empty when no model is open or the
// frame is not held; a corner naming a vertex the frame lacks sits at 0, 0, 0.
// Either layout gives positions in the same cube.
void buildFrameVertices(const ModelStore& store, FrameVertexBuffer& buffer);

// Step through the frames held, wrapping at the last of them: the frames a
// short animation file lacks are never shown.
void nextFrame(ModelStore& store);
void previousFrame(ModelStore& store);
void firstFrame(ModelStore& store);
