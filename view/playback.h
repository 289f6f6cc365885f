#pragma once
// Playback rules: the timer interval for a rate and the frame steps of the
// Animation menu, inside the chosen sequence (null: every frame), each
// followed by a rebuild of the frame on show.

#include "frame_geometry.h"
#include "sequence_steps.h"

// 1000 / rate, cut toward zero; the rate is never 0 (the speed dialog keeps 1 to 60).
int playbackIntervalMs(int framesPerSecond);

enum class FrameStep { Next, Previous, First };

void stepFrame(ModelStore& store, FrameVertexBuffer& frameVertices, FrameStep step, const MeshSequence* sequence);

// The rates that the Playback Speed dialog offers.
constexpr int kMinFramesPerSecond = 1;
constexpr int kMaxFramesPerSecond = 60;
