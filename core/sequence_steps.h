#pragma once
// Stepping the frame on show inside one named sequence, and the text that
// tells where in it the view is. A null sequence means every frame, stepped
// by the plain rules.

#include "model_store.h"
#include "package_script.h"

#include <cstdint>
#include <string>

// The frames a sequence covers, cut to those the model has; count is 0 when
// it starts past the last frame.
struct FrameRange {
    std::int32_t first = 0;
    std::int32_t count = 0;

    bool contains(std::int32_t frame) const { return frame >= first && frame - first < count; }
};

FrameRange sequenceFrames(const MeshSequence& sequence, std::uint16_t frameCount);

// One frame on, back to the sequence's first after its last; a frame outside
// the sequence goes to its first. An empty range leaves the frame alone.
void nextFrameIn(ModelStore& store, const MeshSequence* sequence);
// One frame back, to the sequence's last before its first; a frame outside
// the sequence goes to its last.
void previousFrameIn(ModelStore& store, const MeshSequence* sequence);
// To the sequence's first frame (frame 0 for every frame), as choosing it does.
void firstFrameIn(ModelStore& store, const MeshSequence* sequence);

// "Walk 3/8 (frame 12 of 36)": the place in the sequence from 1, the frame
// number from 0 as the script counts. "frame 12 of 36" for every frame, and
// without the place when the frame lies outside the sequence.
std::string framePositionText(const ModelStore& store, const MeshSequence* sequence);
