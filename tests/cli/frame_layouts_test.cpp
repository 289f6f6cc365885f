// Frame layouts seen in real animation files: frame i starts at 4 + i x the
// frame-size field whatever its vertices take, the 16-bit layout needs the
// field of 8 bytes a vertex and frame 0's pad words 0, and info names what is
// unusual. Each case is loaded through the one loader and shown through the
// frame builder, and told by info, which reads no frames.

#include "cli_runner.h"
#include "cli_ui.h"
#include "frame_geometry.h"
#include "test_pair.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

constexpr std::uint16_t kVertices = 6;
constexpr std::uint8_t kPadding = 0xCD;

// The position a vertex starting at byte offset o of the file holds: every
// byte offset has its own, so a frame read from the wrong place shows, and
// overlapping frames agree on the vertices they share.
Vec3f positionAt(std::size_t offset)
{
    const auto k = static_cast<float>(offset / 4);
    return {0.125f * k, -0.125f * k, 0.25f * static_cast<float>((offset / 4) % 64)};
}

struct LayoutCase {
    const char* name;
    std::uint16_t field;
    std::uint16_t frames;
    AnimLayout written;  // the layout the vertices are written in
    AnimLayout expected; // the layout the editor must find
    const char* warning; // info's frameSizeField message; nullptr: none
    std::size_t cut = 0; // bytes dropped from the end of the file
};

// Vertices at their frames' starts, padding between; the file ends with the
// last frame's vertices or its padding, whichever is later.
std::vector<std::uint8_t> animFile(const LayoutCase& c)
{
    const std::size_t vertexBytes = vertexSize(c.written) * kVertices;
    std::vector<std::uint8_t> bytes(4, 0);
    writeU16LE(&bytes[0], c.frames);
    writeU16LE(&bytes[2], c.field);
    for (std::size_t f = 0; f < c.frames; ++f) {
        const std::size_t start = 4 + f * c.field;
        bytes.resize(std::max(bytes.size(), start + std::max<std::size_t>(c.field, vertexBytes)), kPadding);
        for (std::size_t v = 0; v < kVertices; ++v) {
            const std::size_t at = start + v * vertexSize(c.written);
            Frame words;
            appendEncodedVertex(words, c.written, positionAt(at));
            for (std::size_t w = 0; w < words.size(); ++w)
                writeU32LE(&bytes[at + 4 * w], words[w]);
        }
    }
    bytes.resize(bytes.size() - c.cut);
    return bytes;
}

const char* const kOverlapByHalf =
    "the frame-size field is 12, neither 4 x vertexCount = 24 (packed) nor 8 x vertexCount = 48 (16-bit): the "
    "frames are read as packed, each overlapping the next by 12 bytes, as the game reads them";

const LayoutCase kCases[] = {
    {"4V", 4 * kVertices, 3, AnimLayout::Packed, AnimLayout::Packed, nullptr},
    {"4V + 8", 4 * kVertices + 8, 3, AnimLayout::Packed, AnimLayout::Packed,
     "the frame-size field is 32, neither 4 x vertexCount = 24 (packed) nor 8 x vertexCount = 48 (16-bit): the "
     "frames are read as packed with 8 bytes of padding after each, which the game skips too"},
    {"4V + 1136", 4 * kVertices + 1136, 3, AnimLayout::Packed, AnimLayout::Packed,
     "the frame-size field is 1160, neither 4 x vertexCount = 24 (packed) nor 8 x vertexCount = 48 (16-bit): the "
     "frames are read as packed with 1136 bytes of padding after each, which the game skips too"},
    {"4V - 4", 4 * kVertices - 4, 3, AnimLayout::Packed, AnimLayout::Packed,
     "the frame-size field is 20, neither 4 x vertexCount = 24 (packed) nor 8 x vertexCount = 48 (16-bit): the "
     "frames are read as packed, each overlapping the next by 4 bytes, as the game reads them"},
    {"2V", 2 * kVertices, 3, AnimLayout::Packed, AnimLayout::Packed, kOverlapByHalf},
    {"8V with zero pads", 8 * kVertices, 3, AnimLayout::Int16, AnimLayout::Int16, nullptr},
    {"8V with packed padding", 8 * kVertices, 3, AnimLayout::Packed, AnimLayout::Packed,
     "the frame-size field is 8 x vertexCount = 48 but frame 0's pad words are not all 0: the frames are read as "
     "packed with 24 bytes of padding after each, which the game skips too"},
    {"0", 0, 3, AnimLayout::Packed, AnimLayout::Packed,
     "the frame-size field is 0, neither 4 x vertexCount = 24 (packed) nor 8 x vertexCount = 48 (16-bit): the "
     "frames are read as packed, every one from frame 0's bytes, as the game reads them"},
    {"0 frames", 4 * kVertices, 0, AnimLayout::Packed, AnimLayout::Packed, nullptr},
    // The last frame's vertices run past the end: it is the first frame not held.
    {"2V, cut inside frame 2", 2 * kVertices, 3, AnimLayout::Packed, AnimLayout::Packed, kOverlapByHalf, 1},
};

TEST_F(CliTest, FramesAreReadWhereTheGameReadsThemInTheLayoutTheFileHas)
{
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TestPair pair;
        pair.vertexCount = kVertices;
        for (std::uint16_t v = 0; v < kVertices; ++v) {
            const auto next = [v](int step) { return static_cast<std::uint16_t>((v + step) % kVertices); };
            pair.faces.push_back({v, next(1), next(2), 0, 0});
        }
        const PairFiles files = writePair(pair, file("m"));
        const std::vector<std::uint8_t> anim = animFile(c);
        std::ofstream(files.anim, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(anim.data()), static_cast<std::streamsize>(anim.size()));
        const std::size_t held = c.cut == 0 ? c.frames : c.frames - 1u;

        ModelStore store;
        CliUi ui(files.data.string());
        const OpenResult opened = openModel(store, ui);
        EXPECT_EQ(opened, c.cut == 0 ? OpenResult::Complete : OpenResult::AnimationShort);
        EXPECT_EQ(store.animLayout(), c.expected);
        ASSERT_EQ(store.frames.size(), held);
        for (std::size_t f = 0; f < std::min<std::size_t>(held, 2); ++f) {
            SCOPED_TRACE(testing::Message() << "frame " << f);
            store.currentFrame = static_cast<std::int32_t>(f);
            FrameVertexBuffer corners;
            buildFrameVertices(store, corners);
            ASSERT_EQ(corners.size(), kFloatsPerFace * kVertices);
            for (std::size_t v = 0; v < kVertices; ++v) { // corner A of face v
                const Vec3f p = positionAt(4 + f * c.field + v * vertexSize(c.written));
                EXPECT_EQ(corners[kFloatsPerFace * v], p.x) << "vertex " << v;
                EXPECT_EQ(corners[kFloatsPerFace * v + 1], p.y) << "vertex " << v;
                EXPECT_EQ(corners[kFloatsPerFace * v + 2], p.z) << "vertex " << v;
            }
        }

        const CliRun info = run("info --json " + quoted(files.data));
        const nlohmann::json report = nlohmann::json::parse(info.out);
        EXPECT_EQ(report["layout"], c.expected == AnimLayout::Int16 ? "16-bit" : "packed");
        EXPECT_EQ(report["frameSizeField"], c.field);
        EXPECT_EQ(report["framesRead"], held);
        EXPECT_EQ(report["complete"], c.cut == 0);
        nlohmann::json expected = nlohmann::json::array();
        if (c.cut != 0)
            expected.push_back({{"kind", "incomplete"},
                                {"message", "Unexpected end of file. File is possibly corrupted (read 6 of 6 faces "
                                            "and 2 of 3 frames; the animation file stops inside frame 2)"}});
        if (c.warning)
            expected.push_back({{"kind", "frameSizeField"}, {"message", c.warning}});
        EXPECT_EQ(report["warnings"], expected) << info.out;
    }
}

} // namespace
