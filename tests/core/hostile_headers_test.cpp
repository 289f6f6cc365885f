// Headers that promise what the files do not hold: each pair loads with the
// right code or loads fully, and then builds geometry, lists and saves
// without reading past what is held.

#include "face_attributes.h"
#include "file_error.h"
#include "frame_geometry.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One pair of files and what the store must hold after loading it. An error does not mean an empty
// store: what was read whole before it is kept.
struct HostileCase {
    const char* name;
    std::function<PairBytes()> make;
    const char* error; // nullptr: loads fully
    std::size_t triangles;
    std::size_t frames;
    AnimLayout layout = AnimLayout::Packed;
};

PairBytes withHeader(PairBytes pair, std::uint16_t faces, std::uint16_t vertices)
{
    putU16(pair.data, 0, faces);
    putU16(pair.data, 2, vertices);
    return pair;
}

const HostileCase kCases[] = {
    {"65535 faces in a 48-byte file",
     [] {
         PairBytes p = makePair(0, 4, 1);
         putU16(p.data, 0, 65535);
         return p;
     },
     "Unexpected end of file. File is possibly corrupted", 0, 0},
    {"65535 frames of 65535 vertices in a 4-byte file",
     [] {
         PairBytes p = withHeader(makePair(2, 4, 0), 2, 65535);
         for (std::size_t corner = 0; corner < 6; ++corner)
             putU16(p.data, 48 + 2 * corner, 0);
         // Only the 4-byte header remains, so no frame is whole, while both triangles are still
         // kept.
         p.anim.resize(4);
         putU16(p.anim, 0, 65535);
         return p;
     },
     "Unexpected end of file. File is possibly corrupted", 2, 0},
    {"vertex indices of 65535",
     [] {
         PairBytes p = makePair(3, 4, 2);
         // 48 + 16 skips the header and face 0, so face 1 gets the bad corners. An index out of
         // range is no load error; it matters only when geometry is built.
         for (std::size_t corner = 0; corner < 3; ++corner)
             putU16(p.data, 48 + 16 + 2 * corner, 65535);
         return p;
     },
     nullptr, 3, 2},
    {"a frame-size field of 0",
     [] {
         PairBytes p = makePair(3, 4, 2);
         putU16(p.anim, 2, 0);
         return p;
     },
     nullptr, 3, 2},
    {"a 16-bit file that ends inside a frame",
     [] {
         PairBytes p = makePair(3, 4, 2, 1, AnimLayout::Int16);
         // The header, one whole frame of 4 vertices x 8 bytes, then 12 bytes of the next, so one
         // frame is held.
         p.anim.resize(4 + 32 + 12);
         return p;
     },
     "Unexpected end of file. File is possibly corrupted", 3, 1, AnimLayout::Int16},
    {"8192 vertices, whose 16-bit frame size would wrap to the field's 0",
     [] {
         PairBytes p = makePair(2, 8192, 1);
         // 8192 x 8 is 65536, which is 0 in 16 bits. A field of 0 must still be taken as packed,
         // the default layout of a case.
         putU16(p.anim, 2, 0);
         return p;
     },
     nullptr, 2, 1},
    {"a frame-size field of 8 x vertexCount with vertexCount 0",
     [] {
         PairBytes p = makePair(3, 0, 2);
         // 8 x 0 equals the field, yet the layout must come out packed. Both frames are held with
         // no vertices in them, and the geometry still has nine floats per face.
         putU16(p.anim, 2, 0);
         return p;
     },
     nullptr, 3, 2},
};

TEST(HostileHeaders, LoadListBuildAndSaveWithinWhatIsHeld)
{
    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const PairBytes pair = c.make();
        const PairFiles files = writePair(dir.path(), "m", pair);
        ModelStore store;
        ScriptedUi ui;
        openScripted(store, ui, files.data);

        // Taking the calls empties the record, so the checks after saveModel see only what the
        // save did.
        const std::vector<std::string> calls = ui.takeCalls();
        ASSERT_EQ(calls.back(), "refreshFaceList");
        if (c.error) {
            // The load ends with the error, setTitle and refreshFaceList, which puts the last
            // error third from the end.
            EXPECT_EQ(calls[calls.size() - 3], std::string("showFileError: ") + c.error);
        }
        EXPECT_EQ(store.triangles.size(), c.triangles);
        EXPECT_EQ(store.frames.size(), c.frames);
        EXPECT_EQ(store.animLayout(), c.layout);

        for (std::size_t i = 0; i < store.heldFaceCount(); ++i)
            EXPECT_EQ(faceRowTexts(static_cast<int>(i), store.triangles[i])[0].substr(0, 5), "Face ");

        FrameVertexBuffer buffer;
        buildFrameVertices(store, buffer);
        EXPECT_EQ(buffer.size(), c.frames == 0 ? 0 : kFloatsPerFace * c.triangles);

        saveModel(store, ui);
        // A data file short of its promised faces must be refused and left as it is. Missing
        // frames alone do not block a save, which must then reproduce the same bytes.
        if (store.dataFileIncomplete()) {
            EXPECT_EQ(ui.takeCalls(), std::vector<std::string>{std::string("showFileError: ") +
                                                                fileErrorText(ErrIncompleteModel)});
            EXPECT_EQ(readBytes(files.data), pair.data);
        } else {
            EXPECT_TRUE(ui.takeCalls().empty());
            EXPECT_EQ(readBytes(files.data), pair.data);
        }
    }
}

TEST(HostileHeaders, CornersNamingMissingVerticesSitAtTheOrigin)
{
    TempDir dir;
    PairBytes pair = makePair(2, 4, 1);
    for (std::size_t corner = 0; corner < 3; ++corner)
        putU16(pair.data, 48 + 16 + 2 * corner, 65535);
    const PairFiles files = writePair(dir.path(), "m", pair);
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);

    FrameVertexBuffer buffer;
    buildFrameVertices(store, buffer);
    ASSERT_EQ(buffer.size(), 2 * kFloatsPerFace);
    // Face 1 fills floats 9 to 17; face 0 must keep its real positions, as its first corner shows
    // below.
    for (std::size_t f = kFloatsPerFace; f < 2 * kFloatsPerFace; ++f)
        EXPECT_EQ(buffer[f], 0.0f);
    const Vec3f a = decodePackedVertex(store.frames[0][store.triangles[0].vertexA()]);
    EXPECT_EQ(buffer[0], a.x);
    EXPECT_EQ(buffer[1], a.y);
    EXPECT_EQ(buffer[2], a.z);
    // The list shows the index as stored, though the geometry put the corner at the origin.
    EXPECT_EQ(faceRowTexts(1, store.triangles[1])[1], "65535");
}

} // namespace
