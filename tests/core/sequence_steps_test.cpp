/*
 * Checks stepping through animation frames and the text that tells the position. The step
 * functions change currentFrame in the store, so the tests set it, step and read it back. A
 * sequence limits the steps to its own frames, while a null one means all frames held.
 */
#include "sequence_steps.h"

#include <gtest/gtest.h>

namespace {

// frames in the header, held of them read.
ModelStore storeWithFrames(std::uint16_t frames, std::int32_t current, std::size_t held)
{
    ModelStore store;
    // The count in the header and the number of frames held are set apart, so a short file can be
    // imitated. The frames themselves stay default-made, as only their number matters here.
    writeU16LE(&store.animHeader.bytes[0], frames);
    store.frames.resize(held);
    store.currentFrame = current;
    return store;
}

ModelStore storeWithFrames(std::uint16_t frames, std::int32_t current)
{
    return storeWithFrames(frames, current, frames);
}

TEST(SequenceSteps, StepsWrapInsideTheSequence)
{
    // Starts at 10 with 8 frames, so it covers 10 to 17: next from 17 gives 10, previous from 10
    // gives 17.
    const MeshSequence walk{"Walk", 10, 8};
    struct Case {
        std::int32_t before, next, previous;
    };
    for (const Case c : {Case{10, 11, 17}, Case{17, 10, 16}, Case{12, 13, 11},
                         Case{3, 10, 17}, Case{30, 10, 17}}) { // outside: into the sequence
        ModelStore store = storeWithFrames(36, c.before);
        nextFrameIn(store, &walk);
        EXPECT_EQ(store.currentFrame, c.next) << "next from " << c.before;
        // The step before moved the frame, so it is put back for the other direction.
        store.currentFrame = c.before;
        previousFrameIn(store, &walk);
        EXPECT_EQ(store.currentFrame, c.previous) << "previous from " << c.before;
    }
}

TEST(SequenceSteps, ASequencePastTheLastFrameIsCut)
{
    const MeshSequence tooLong{"Long", 30, 20};
    // Only 30 to 35 exist out of 36 frames, which leaves 6 of the 20; next from 35 therefore wraps
    // to 30.
    EXPECT_EQ(sequenceFrames(tooLong, 36).count, 6);
    ModelStore store = storeWithFrames(36, 35);
    nextFrameIn(store, &tooLong);
    EXPECT_EQ(store.currentFrame, 30);

    const MeshSequence beyond{"Beyond", 40, 5};
    // Starts after the last frame, 35, so nothing is left of it, and none of the three steps may
    // move the current frame.
    EXPECT_EQ(sequenceFrames(beyond, 36).count, 0);
    store.currentFrame = 7;
    nextFrameIn(store, &beyond);
    previousFrameIn(store, &beyond);
    firstFrameIn(store, &beyond);
    EXPECT_EQ(store.currentFrame, 7);
}

TEST(SequenceSteps, EveryFrameFollowsThePlainRules)
{
    ModelStore store = storeWithFrames(3, 2);
    nextFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 0);
    previousFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 2);
    firstFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 0);
}

TEST(SequenceSteps, PositionText)
{
    const MeshSequence walk{"Walk", 10, 8};
    ModelStore store = storeWithFrames(36, 12);
    // The place in the sequence counts from 1 and the frame from 0: 12 - 10 + 1 = 3.
    EXPECT_EQ(framePositionText(store, &walk), "Walk 3/8 (frame 12 of 36)");
    EXPECT_EQ(framePositionText(store, nullptr), "frame 12 of 36");
    store.currentFrame = 5;
    // Frame 5 lies outside 10 to 17, so the place in the sequence is left out.
    EXPECT_EQ(framePositionText(store, &walk), "Walk (frame 5 of 36)");
    firstFrameIn(store, &walk);
    EXPECT_EQ(store.currentFrame, 10);
}

// A short animation file: the frames it lacks are never stepped into, and
// the text tells both counts.
TEST(SequenceSteps, OnlyTheFramesHeldAreSteppedThrough)
{
    // 541 frames held means 0 to 540. Going by the header's 542 would step on to frame 541, which
    // has no data.
    ModelStore store = storeWithFrames(542, 539, 541);
    nextFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 540);
    EXPECT_EQ(framePositionText(store, nullptr), "frame 540 of 541 read (header: 542)");
    nextFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 0);
    previousFrameIn(store, nullptr);
    EXPECT_EQ(store.currentFrame, 540);

    const MeshSequence last{"Last", 530, 12}; // frames 530-541, of which 541 is not held
    // Cut to 530 to 540, the sequence has 11 frames, so 540 is both its end and place 11 of 11.
    store.currentFrame = 540;
    nextFrameIn(store, &last);
    EXPECT_EQ(store.currentFrame, 530);
    previousFrameIn(store, &last);
    EXPECT_EQ(store.currentFrame, 540);
    EXPECT_EQ(framePositionText(store, &last), "Last 11/11 (frame 540 of 541 read (header: 542))");
}

} // namespace
