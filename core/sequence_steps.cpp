/*
 * Moves the store's current frame within one sequence, or through the whole model when the
 * sequence pointer is null. The range is worked out afresh on each call from the frames actually
 * held, so a sequence that reaches past them is shortened, and one with no held frames leaves the
 * current frame where it is.
 */
#include "sequence_steps.h"

#include "frame_geometry.h"

#include <algorithm>

FrameRange sequenceFrames(const MeshSequence& sequence, std::uint16_t frameCount)
{
    const std::int32_t first = std::max(0, sequence.firstFrame);
    // With 10 frames, a first of 8 and a count of 5, available is 2 and so is the resulting count.
    // A first of 12 gives 0 rather than -2, which clamp could not take as its upper bound.
    const std::int32_t available = std::max<std::int32_t>(0, std::int32_t{frameCount} - first);
    return {first, std::clamp(sequence.frameCount, 0, available)};
}

namespace {

// One frame by step (+1 or -1), wrapping inside range; a frame outside it
// goes to the end the step enters it by.
void stepIn(ModelStore& store, const FrameRange& range, int step)
{
    if (range.count == 0)
        return;
    const std::int32_t stepped = store.currentFrame + step;
    const std::int32_t wrapped = step > 0 ? range.first : range.first + range.count - 1;
    // In frames 4 to 6, stepping forward from 6 or from 9 gives 4, and stepping back from 4 or
    // from 9 gives 6.
    store.currentFrame = range.contains(store.currentFrame) && range.contains(stepped) ? stepped : wrapped;
}

} // namespace

void nextFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (sequence)
        stepIn(store, sequenceFrames(*sequence, store.heldFrameCount()), +1);
    else
        nextFrame(store);
}

void previousFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (sequence)
        stepIn(store, sequenceFrames(*sequence, store.heldFrameCount()), -1);
    else
        previousFrame(store);
}

void firstFrameIn(ModelStore& store, const MeshSequence* sequence)
{
    if (!sequence) {
        firstFrame(store);
        return;
    }
    const FrameRange range = sequenceFrames(*sequence, store.heldFrameCount());
    if (range.count != 0)
        store.currentFrame = range.first;
}

std::string framePositionText(const ModelStore& store, const MeshSequence* sequence)
{
    const std::uint16_t held = store.heldFrameCount();
    std::string frame = "frame " + std::to_string(store.currentFrame) + " of " + std::to_string(held);
    if (held < store.frameCount())
        frame += " read (header: " + std::to_string(store.frameCount()) + ")";
    if (!sequence)
        return frame;
    const FrameRange range = sequenceFrames(*sequence, store.heldFrameCount());
    if (!range.contains(store.currentFrame))
        return sequence->name + " (" + frame + ")";
    // The position in the sequence counts from one, while the frame number in brackets counts from
    // zero: frame 5 in frames 4 to 6 shows as "2/3 (frame 5 of ...)".
    return sequence->name + " " + std::to_string(store.currentFrame - range.first + 1) + "/" +
           std::to_string(range.count) + " (" + frame + ")";
}
