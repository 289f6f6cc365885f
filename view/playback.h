#pragma once
// Playback rules: the timer interval for a rate and the frame steps of the
// Animation menu, inside the chosen sequence (null: every frame), each
// followed by a rebuild of the frame on show.

#include "frame_geometry.h"
#include "sequence_steps.h"

// 1000 / rate, cut toward zero; the rate is never 0 (the speed dialog keeps 1 to 60).
int playbackIntervalMs(int framesPerSecond);

// The frames a second a sequence's RATE asks for, rounded and kept to the
// rates the dialog offers; 0 when it has none, or none that reads as a
// number (digits, with a fraction after a point).
int sequenceFramesPerSecond(const MeshSequence& sequence);

enum class FrameStep { Next, Previous, First };

void stepFrame(ModelStore& store, FrameVertexBuffer& frameVertices, FrameStep step, const MeshSequence* sequence);

// The rates that the Playback Speed dialog offers.
constexpr int kMinFramesPerSecond = 1;
constexpr int kMaxFramesPerSecond = 60;
