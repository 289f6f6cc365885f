/*
 * Checks frame stepping and the building of a frame's vertex buffer on stores filled in memory, so
 * no file is read. The stepping cases set just the header count, the frames held and the current
 * index; the geometry cases start from makeModel, change what they need and check the buffer.
 * Several cases make a header count disagree with what the store holds, and what is held must win.
 */
#include "frame_geometry.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Corners = std::array<std::uint16_t, 3>;

// An open model held in memory, as a complete load leaves it.
ModelStore makeModel(std::uint16_t vertexCount, const std::vector<Corners>& faces,
                     const std::vector<std::vector<Vec3f>>& frames)
{
    ModelStore store;
    writeU16LE(&store.header.bytes[0], static_cast<std::uint16_t>(faces.size()));
    writeU16LE(&store.header.bytes[2], vertexCount);
    for (const Corners& corners : faces) {
        MeshTriangle triangle;
        for (std::size_t c = 0; c < 3; ++c)
            writeU16LE(&triangle.bytes[2 * c], corners[c]);
        store.triangles.push_back(triangle);
    }
    writeU16LE(&store.animHeader.bytes[0], static_cast<std::uint16_t>(frames.size()));
    for (const std::vector<Vec3f>& positions : frames) {
        Frame frame;
        for (const Vec3f& p : positions)
            frame.push_back(encodePackedVertex(p));
        store.frames.push_back(frame);
    }
    store.modelOpen = true;
    return store;
}

// One step each way from before, where frameCount is the header's claim and held is what the store
// has. In {5, 3, 0, 1, 2} stepping back from 0 lands on 2, the last frame held, not on 4. With no
// frames held, next gives 0 and previous gives -1.
struct StepCase {
    std::uint16_t frameCount;
    std::size_t held;
    std::int32_t before;
    std::int32_t afterNext;
    std::int32_t afterPrevious;
};

TEST(FrameStepping, WrapsAtTheLastFrameHeld)
{
    const StepCase cases[] = {{3, 3, 0, 1, 2}, {3, 3, 2, 0, 1}, {1, 1, 0, 0, 0}, {0, 0, 0, 0, -1},
                              {5, 3, 2, 0, 1}, {5, 3, 0, 1, 2}, {5, 0, 0, 0, -1}}; // short files
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "frameCount " << c.frameCount << ", " << c.held << " held, from "
                                        << c.before);
        ModelStore store;
        writeU16LE(&store.animHeader.bytes[0], c.frameCount);
        store.frames.resize(c.held);
        store.currentFrame = c.before;
        nextFrame(store);
        EXPECT_EQ(store.currentFrame, c.afterNext);
        // Start again from the same frame, or previousFrame would merely undo the step above.
        store.currentFrame = c.before;
        previousFrame(store);
        EXPECT_EQ(store.currentFrame, c.afterPrevious);
        firstFrame(store);
        EXPECT_EQ(store.currentFrame, 0);
    }
}

// All zeros, so that a build reading frame 0 instead of frame 1 shows.
const std::vector<Vec3f> kFrame0 = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
// X and Y are multiples of 0.125 and Z of 0.25, the steps of a packed vertex, so the values
// survive encoding exactly and can be compared for equality.
const std::vector<Vec3f> kFrame1 = {{1, 2, 3}, {-4, 5.5f, -6}, {7.25f, -0.125f, 8}, {100, 100, 100}};

TEST(BuildFrameVertices, NineFloatsPerFaceFromTheFrameOnShow)
{
    // Vertex 0 is named by all three faces, vertex 3 by none.
    ModelStore store = makeModel(4, {{0, 1, 2}, {2, 0, 0}, {1, 2, 0}}, {kFrame0, kFrame1});
    store.currentFrame = 1;
    FrameVertexBuffer buffer;
    buildFrameVertices(store, buffer);
    const FrameVertexBuffer expected = {
        1, 2, 3, -4, 5.5f, -6, 7.25f, -0.125f, 8,
        7.25f, -0.125f, 8, 1, 2, 3, 1, 2, 3,
        -4, 5.5f, -6, 7.25f, -0.125f, 8, 1, 2, 3,
    };
    EXPECT_EQ(buffer, expected);
}

TEST(BuildFrameVertices, CornerPastTheVerticesSitsAtTheOrigin)
{
    // With 4 vertices, corner 3 is the last that exists, 4 the first past the end and 65535 the
    // largest a corner can hold.
    ModelStore store = makeModel(4, {{0, 1, 2}, {3, 4, 65535}}, {kFrame1});
    FrameVertexBuffer buffer;
    buildFrameVertices(store, buffer);
    const FrameVertexBuffer expected = {
        1, 2, 3, -4, 5.5f, -6, 7.25f, -0.125f, 8,
        100, 100, 100, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(buffer, expected);
}

TEST(BuildFrameVertices, WalksOnlyTheTrianglesHeld)
{
    ModelStore store = makeModel(4, {{0, 1, 2}, {3, 3, 3}}, {kFrame1});
    writeU16LE(&store.header.bytes[0], 7); // a load that stopped after two records
    FrameVertexBuffer buffer;
    buildFrameVertices(store, buffer);
    EXPECT_EQ(buffer.size(), 2 * kFloatsPerFace);
}

TEST(BuildFrameVertices, EmptyWhenThereIsNothingToShow)
{
    struct Case {
        const char* name;
        void (*prepare)(ModelStore&);
    };
    const Case cases[] = {
        {"no model open", [](ModelStore& s) { s.modelOpen = false; }},
        {"no faces", [](ModelStore& s) {
             writeU16LE(&s.header.bytes[0], 0);
             s.triangles.clear();
         }},
        {"frame -1 after stepping back with no frames", [](ModelStore& s) {
             s.frames.clear();
             writeU16LE(&s.animHeader.bytes[0], 0);
             previousFrame(s);
         }},
        {"frame past those held after a partial load", [](ModelStore& s) {
             writeU16LE(&s.animHeader.bytes[0], 5);
             // Frames 0 and 1 are held, so 2 is one past them although the header's 5 would allow
             // it.
             s.currentFrame = 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelStore store = makeModel(4, {{0, 1, 2}}, {kFrame0, kFrame1});
        c.prepare(store);
        // Filled beforehand, so that it ends up empty only if the build drops the old contents.
        FrameVertexBuffer buffer(27, 1.0f);
        buildFrameVertices(store, buffer);
        EXPECT_TRUE(buffer.empty());
    }
}

} // namespace
