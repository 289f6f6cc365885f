#include "sequence_steps.h"

#include "frame_geometry.h"

#include <algorithm>

FrameRange sequenceFrames(const MeshSequence& sequence, std::uint16_t frameCount)
{
    const std::int32_t first = std::max(0, sequence.firstFrame);
    const std::int32_t available = std::max<std::int32_t>(0, std::int32_t{frameCount} - first);
    return {first, std::clamp(sequence.frameCount, 0, available)};
}

void nextFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (!sequence) {
        nextFrame(store);
        return;
    }
    const FrameRange range = sequenceFrames(*sequence, store.frameCount());
    if (range.count == 0)
        return;
    const std::int32_t next = store.currentFrame + 1;
    store.currentFrame = range.contains(next) && range.contains(store.currentFrame) ? next : range.first;
}

void previousFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (!sequence) {
        previousFrame(store);
        return;
    }
    const FrameRange range = sequenceFrames(*sequence, store.frameCount());
    if (range.count == 0)
        return;
    const std::int32_t previous = store.currentFrame - 1;
    store.currentFrame =
        range.contains(previous) && range.contains(store.currentFrame) ? previous : range.first + range.count - 1;
}

void firstFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (!sequence) {
        firstFrame(store);
        return;
    }
    const FrameRange range = sequenceFrames(*sequence, store.frameCount());
    if (range.count != 0)
        store.currentFrame = range.first;
}

std::string framePositionText(const ModelStore& store, const MeshSequence* sequence)
{
    const std::string frame =
        "frame " + std::to_string(store.currentFrame) + " of " + std::to_string(store.frameCount());
    if (!sequence)
        return frame;
    const FrameRange range = sequenceFrames(*sequence, store.frameCount());
    if (!range.contains(store.currentFrame))
        return sequence->name + " (" + frame + ")";
    return sequence->name + " " + std::to_string(store.currentFrame - range.first + 1) + "/" +
           std::to_string(range.count) + " (" + frame + ")";
}
