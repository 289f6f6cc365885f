// Both animation layouts read from files: every boundary value of a field
// decodes exactly through the loader and the frame builder, frames are found
// at the layout's frame size, a file cut inside a frame keeps the frames
// before it, and bytes after the last frame change nothing.

#include "frame_geometry.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A field's raw signed value and what it decodes to on each axis.
struct Boundary {
    std::int32_t rawXY, rawZ;
    float x, y, z;
};

struct Layout {
    const char* name;
    AnimLayout layout;
    std::array<Boundary, 5> boundaries;
};

const Layout kLayouts[] = {
    {"packed",
     AnimLayout::Packed,
     {{{-1024, -512, 128.0f, -128.0f, -128.0f},
       {-1, -1, 0.125f, -0.125f, -0.25f},
       {0, 0, 0.0f, 0.0f, 0.0f},
       {1, 1, -0.125f, 0.125f, 0.25f},
       {1023, 511, -127.875f, 127.875f, 127.75f}}}},
    {"16-bit",
     AnimLayout::Int16,
     {{{-32768, -32768, 128.0f, -128.0f, -128.0f},
       {-1, -1, 0.00390625f, -0.00390625f, -0.00390625f},
       {0, 0, 0.0f, 0.0f, 0.0f},
       {1, 1, -0.00390625f, 0.00390625f, 0.00390625f},
       {32767, 32767, -127.99609375f, 127.99609375f, 127.99609375f}}}},
};

constexpr std::uint16_t kVertices = 5;
constexpr std::uint16_t kFrames = 3;

// Vertex v of frame f takes its X, Y and Z from three different boundaries,
// so that a swapped axis or a frame read at the wrong offset shows.
std::array<std::size_t, 3> boundariesOf(std::size_t frame, std::size_t v)
{
    return {(v + frame) % kVertices, (v + frame + 1) % kVertices, (v + frame + 3) % kVertices};
}

void appendVertex(Bytes& anim, const Layout& layout, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::size_t at = anim.size();
    anim.resize(at + vertexSize(layout.layout));
    if (layout.layout == AnimLayout::Packed) {
        writeU32LE(&anim[at], (static_cast<std::uint32_t>(x) & 0x7FF) | ((static_cast<std::uint32_t>(y) & 0x7FF) << 11) |
                                  ((static_cast<std::uint32_t>(z) & 0x3FF) << 22));
        return;
    }
    const std::int32_t fields[4] = {x, y, z, 0}; // real 16-bit files keep the pad 0
    for (std::size_t i = 0; i < 4; ++i)
        putU16(anim, at + 2 * i, static_cast<std::uint16_t>(fields[i] & 0xFFFF));
}

// Face v names vertex v at all three corners.
PairBytes boundaryPair(const Layout& layout)
{
    PairBytes pair = makePair(kVertices, kVertices, 0, 1, layout.layout);
    for (std::size_t v = 0; v < kVertices; ++v)
        for (std::size_t corner = 0; corner < 3; ++corner)
            putU16(pair.data, 48 + 16 * v + 2 * corner, static_cast<std::uint16_t>(v));
    putU16(pair.anim, 0, kFrames);
    for (std::size_t f = 0; f < kFrames; ++f) {
        for (std::size_t v = 0; v < kVertices; ++v) {
            const auto [bx, by, bz] = boundariesOf(f, v);
            const auto& b = layout.boundaries;
            appendVertex(pair.anim, layout, b[bx].rawXY, b[by].rawXY, b[bz].rawZ);
        }
    }
    return pair;
}

struct FileCase {
    const char* name;
    void (*mutate)(Bytes& anim, std::size_t frameSize);
    bool whole;
    std::size_t frames;
};

const FileCase kFileCases[] = {
    {"whole file", [](Bytes&, std::size_t) {}, true, kFrames},
    {"bytes after the last frame", [](Bytes& a, std::size_t) { a.resize(a.size() + 9, 0x77); }, true, kFrames},
    {"cut inside frame 2", [](Bytes& a, std::size_t size) { a.resize(4 + 2 * size + size / 2); }, false, 2},
    {"cut one byte into frame 0", [](Bytes& a, std::size_t) { a.resize(5); }, false, 0},
};

TEST(AnimLayouts, BoundaryValuesDecodeExactlyInEveryHeldFrame)
{
    for (const Layout& layout : kLayouts) {
        for (const FileCase& c : kFileCases) {
            SCOPED_TRACE(std::string(layout.name) + ", " + c.name);
            PairBytes pair = boundaryPair(layout);
            c.mutate(pair.anim, vertexSize(layout.layout) * kVertices);
            TempDir dir;
            const PairFiles files = writePair(dir.path(), "m", pair);
            ModelStore store;
            ScriptedUi ui;
            openScripted(store, ui, files.data);

            EXPECT_EQ(ui.calls.back(), "refreshFaceList");
            EXPECT_EQ(ui.calls[ui.calls.size() - 3], c.whole ? std::string("stopPlayback")
                                                             : "showFileError: Unexpected end of file. File is possibly corrupted");
            EXPECT_EQ(store.animLayout(), layout.layout);
            ASSERT_EQ(store.frames.size(), c.frames);

            FrameVertexBuffer buffer;
            for (std::size_t f = 0; f < c.frames; ++f) {
                SCOPED_TRACE(testing::Message() << "frame " << f);
                buildFrameVertices(store, buffer);
                ASSERT_EQ(buffer.size(), kFloatsPerFace * kVertices);
                for (std::size_t v = 0; v < kVertices; ++v) {
                    const auto [bx, by, bz] = boundariesOf(f, v);
                    const std::array<float, 3> expected = {layout.boundaries[bx].x, layout.boundaries[by].y,
                                                           layout.boundaries[bz].z};
                    for (std::size_t corner = 0; corner < 3; ++corner)
                        for (std::size_t axis = 0; axis < 3; ++axis)
                            EXPECT_EQ(buffer[kFloatsPerFace * v + 3 * corner + axis], expected[axis])
                                << "vertex " << v << " axis " << axis;
                }
                nextFrame(store);
            }
        }
    }
}

} // namespace
