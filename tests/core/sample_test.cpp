// The committed sample pairs, opened and saved through the file commands.

#include "anim_format.h"
#include "frame_geometry.h"
#include "model_files.h"
#include "package_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Three steps up from tests/core/sample_test.cpp reach the folder that holds samples. The path
// comes from __FILE__, so the source tree must still be in place when the test runs.
const fs::path kSamples = fs::path(__FILE__).parent_path().parent_path().parent_path() / "samples";

// Opened from a copy, so the committed files are never opened for writing.
class SampleTest : public testing::Test {
protected:
    // Both files are copied before the open, which is given only the _d path: the _a file has to
    // lie beside it by then.
    void SetUp() override
    {
        for (const char* name : {"weathervane_d.3d", "weathervane_a.3d"})
            fs::copy_file(kSamples / name, dir.path() / name);
        openScripted(store, ui, dir.file("weathervane_d.3d"));
    }

    // Declared first, so it is destroyed last: the folder outlives the store and the UI that
    // worked on its files.
    TempDir dir;
    ModelStore store;
    ScriptedUi ui;
};

TEST_F(SampleTest, LoadsCompletely)
{
    // The whole list is compared, so an error message or a repeated call during the open would
    // fail here too.
    EXPECT_EQ(ui.takeCalls(), (std::vector<std::string>{"chooseOpenPath", "stopPlayback",
                                                         "setTitle: Polyvane - " + dir.file("weathervane_d.3d"),
                                                         "refreshFaceList"}));
    EXPECT_FALSE(store.isIncomplete());
    EXPECT_FALSE(store.modified);
    EXPECT_EQ(store.faceCount(), 343);
    EXPECT_EQ(store.vertexCount(), 281);
    EXPECT_EQ(store.frameCount(), 36);
    // The packed layout takes 4 bytes for a vertex: 4 * 281 = 1124 bytes a frame.
    EXPECT_EQ(store.animHeader.frameSizeField(), 4 * store.vertexCount());
    ASSERT_EQ(store.frames.size(), store.frameCount());
    for (const Frame& frame : store.frames)
        ASSERT_EQ(frame.size(), store.vertexCount());
    // Corners index into a frame's vertices, so 280 is the largest valid value. A larger one would
    // read past the end of the frame.
    for (const MeshTriangle& t : store.triangles)
        for (int corner = 0; corner < 3; ++corner)
            ASSERT_LT(t.vertex(corner), store.vertexCount());
}

TEST_F(SampleTest, HasEveryStyleFlagAndSeveralMaterials)
{
    // A multiset, because the test needs how often a style occurs and not just whether it does.
    std::multiset<int> styles;
    std::set<int> materials;
    std::uint8_t flags = 0;
    for (const MeshTriangle& t : store.triangles) {
        styles.insert(t.polyType() & kStyleMask);
        flags |= t.polyType() & ~kStyleMask;
        materials.insert(t.materialIndex());
    }
    for (const int named : {0, 1, 2, 3, 4, 8})
        EXPECT_GT(styles.count(named), 0u) << "style " << named;
    EXPECT_EQ(styles.count(5), 1u);
    // The flags were ORed over all triangles, so equality says two things: each of these four
    // occurs somewhere, and no other bit outside the style mask is ever set.
    EXPECT_EQ(flags, kFlagUnlit | kFlagFlat | kFlagEnvMapped | kFlagNoSmoothing);
    EXPECT_GE(materials.size(), 3u);
}

// Fills most of the view's 256-unit reference cube about the origin without
// touching the edge of the packed range, where positions would be clamped.
TEST_F(SampleTest, FillsTheReferenceCubeAndTurns)
{
    // The limits start inside out, so the first vertex replaces both of them.
    float low[3] = {1e9f, 1e9f, 1e9f};
    float high[3] = {-1e9f, -1e9f, -1e9f};
    for (const Frame& frame : store.frames) {
        for (const PackedVertex word : frame) {
            const Vec3f p = decodePackedVertex(word);
            const float axes[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], axes[a]);
                high[a] = std::max(high[a], axes[a]);
            }
        }
    }
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        // The cube runs from -128 to 128, so this keeps 4 units clear of its faces. The extent
        // must pass three quarters of 256. High plus low is twice the centre, so a sum below 16
        // keeps the centre within 8 units of the origin.
        EXPECT_GT(low[a], -124.0f);
        EXPECT_LT(high[a], 124.0f);
        EXPECT_GT(high[a] - low[a], 192.0f);
        EXPECT_LT(std::abs(high[a] + low[a]), 16.0f);
    }
    // A set drops equal frames, so an unchanged count means no two frames are alike.
    EXPECT_EQ(std::set<Frame>(store.frames.begin(), store.frames.end()).size(), store.frames.size());
}

// Read in place: the lookup only reads.
TEST(SamplePackage, NamesTheSequencesAndASkinForEveryMaterial)
{
    // at(0) throws on an empty result, so a failed lookup fails the test instead of reading a
    // missing element.
    const PackageInfo package =
        findPackageMeshes((kSamples / "weathervane_d.3d").u8string(), (kSamples / "weathervane_a.3d").u8string())
            .at(0);
    ASSERT_TRUE(package.found());
    EXPECT_EQ(package.meshName, "WeatherVane");
    ASSERT_EQ(package.sequences.size(), 3u);
    EXPECT_EQ(package.sequences[0].name, "All");
    EXPECT_EQ(package.sequences[0].frameCount, 36);
    for (int material = 0; material <= 4; ++material) {
        const MaterialSkin* skin = package.skinFor(material);
        ASSERT_NE(skin, nullptr) << material;
        const Bytes pcx = readBytes(skin->path);
        // A PCX file has a 128-byte header and, with 256 colours, ends in a mark byte and 768
        // palette bytes. The check also keeps size() - 769 below from wrapping round.
        ASSERT_GT(pcx.size(), 128u + 769u) << skin->path;
        EXPECT_EQ(pcx[0], 0x0A) << skin->path;
        EXPECT_EQ(pcx[pcx.size() - 769], 0x0C) << skin->path; // the 256-colour palette's mark
    }
}

// The same vane in the 16-bit layout, on its finer grid: every corner of
// every frame within 1/8 unit of the packed one, which is on a grid of 1/8
// (x, y) and 1/4 (z).
TEST_F(SampleTest, SixteenBitTwinShowsTheSameVane)
{
    TempDir twinDir;
    for (const char* name : {"weathervane16_d.3d", "weathervane16_a.3d"})
        fs::copy_file(kSamples / name, twinDir.path() / name);
    ModelStore twin;
    ScriptedUi twinUi;
    openScripted(twin, twinUi, twinDir.file("weathervane16_d.3d"));
    ASSERT_EQ(twinUi.calls.back(), "refreshFaceList");
    EXPECT_EQ(twin.animLayout(), AnimLayout::Int16);
    EXPECT_EQ(store.animLayout(), AnimLayout::Packed);
    // Four 16-bit values make 8 bytes a vertex, twice the packed size.
    EXPECT_EQ(twin.animHeader.frameSizeField(), 8 * twin.vertexCount());
    ASSERT_EQ(twin.frames.size(), store.frames.size());
    // Identical data files mean the same triangles in the same order, so the two vertex buffers
    // can be compared element by element.
    EXPECT_EQ(readBytes(twinDir.file("weathervane16_d.3d")), readBytes(dir.file("weathervane_d.3d")));

    FrameVertexBuffer packed;
    FrameVertexBuffer int16;
    float largest = 0.0f;
    for (std::size_t f = 0; f < store.frames.size(); ++f) {
        // The frame is taken from the store, not passed in, so both stores must advance together
        // or different frames would be compared.
        buildFrameVertices(store, packed);
        buildFrameVertices(twin, int16);
        ASSERT_EQ(int16.size(), packed.size());
        for (std::size_t i = 0; i < packed.size(); ++i)
            largest = std::max(largest, std::abs(int16[i] - packed[i]));
        nextFrame(store);
        nextFrame(twin);
    }
    // Rounding to the packed grid moves z by at most half of its 1/4 step, which is 1/8. The x and
    // y steps are finer and stay below that.
    EXPECT_LE(largest, 0.125f);
    // Finer, not the packed positions copied.
    EXPECT_GT(largest, 0.0f);
}

// Compared with the committed file and not with the opened copy, so a change made to that copy by
// the open would also be noticed.
TEST_F(SampleTest, SavesBackByteForByte)
{
    ui.savePaths.push_back(dir.file("saved_d.3d"));
    ASSERT_EQ(saveModelAs(store, ui), SaveAsWritten);
    EXPECT_EQ(readBytes(dir.file("saved_d.3d")), readBytes((kSamples / "weathervane_d.3d").string()));
}

} // namespace
