// Vertices added at the end of every frame of an animation file and taken
// off again, and the saves that write such a model's two files.
#include "anim_file_bytes.h"
#include "edit_history.h"
#include "file_error.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

Bytes words(std::initializer_list<std::uint32_t> values)
{
    Bytes bytes;
    for (std::uint32_t v : values)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    return bytes;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Packed, two frames of two vertices 12 bytes apart (4 of padding), 3 bytes after the last.
const Bytes kPadded = concat({{2, 0, 12, 0}, words({0x11, 0x12, 0xEEEEEEEE}), words({0x21, 0x22}), {0xF1, 0xF2, 0xF3}});

} // namespace

TEST(AnimFileBytes, VerticesAddedAndTakenOffKeepPaddingAndTail)
{
    const std::optional<Bytes> grown = resizedAnimFile(kPadded, 8, 8, {Frame{0x13}, Frame{0x23}});
    ASSERT_TRUE(grown);
    EXPECT_EQ(*grown,
              concat({{2, 0, 16, 0}, words({0x11, 0x12, 0x13, 0xEEEEEEEE}), words({0x21, 0x22, 0x23}), {0xF1, 0xF2, 0xF3}}));
    // Taken off again: the file as it was, byte for byte.
    EXPECT_EQ(resizedAnimFile(*grown, 12, 8, {Frame{}, Frame{}}), kPadded);
    // A vertex replaced: the same size, another word.
    EXPECT_EQ(resizedAnimFile(*grown, 12, 8, {Frame{0x33}, Frame{0x43}}),
              concat({{2, 0, 16, 0}, words({0x11, 0x12, 0x33, 0xEEEEEEEE}), words({0x21, 0x22, 0x43}), {0xF1, 0xF2, 0xF3}}));
}

TEST(AnimFileBytes, RefusesWhatItCannotRewrite)
{
    struct Case {
        const char* name;
        Bytes file;
        std::size_t fileVertexBytes;
        std::size_t kept;
        std::vector<Frame> appended;
    };
    const std::vector<Case> cases = {
        {"no header", {2, 0}, 8, 8, {Frame{1}, Frame{2}}},
        {"a frame short", concat({{2, 0, 8, 0}, words({1, 2, 3})}), 8, 8, {Frame{1}, Frame{2}}},
        {"frames overlap", concat({{2, 0, 4, 0}, words({1, 2, 3})}), 8, 8, {Frame{1}, Frame{2}}},
        {"one frame's words missing", kPadded, 8, 8, {Frame{1}}},
        {"frames of different sizes", kPadded, 8, 8, {Frame{1}, Frame{2, 3}}},
        {"more kept than the file holds", kPadded, 8, 12, {Frame{}, Frame{}}},
        {"a field past 16 bits", concat({{1, 0, 0xF8, 0xFF}, Bytes(0xFFF8)}), 0xFFF8, 0xFFF8, {Frame{1, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(resizedAnimFile(c.file, c.fileVertexBytes, c.kept, c.appended)) << c.name;
}

// A face on vertices 5, 6, 7, added to a pair of 4 faces, 5 vertices and 3 frames.
ModelGrowth threeVerticesMore(const ModelStore& store)
{
    ModelGrowth growth;
    growth.headerBefore = store.header;
    growth.headerAfter = store.header;
    writeU16LE(&growth.headerAfter.bytes[0], 5);
    writeU16LE(&growth.headerAfter.bytes[2], 8);
    growth.animHeaderBefore = store.animHeader;
    growth.animHeaderAfter = store.animHeader;
    writeU16LE(&growth.animHeaderAfter.bytes[2], static_cast<std::uint16_t>(store.animHeader.frameSizeField() + 12));
    MeshTriangle face;
    writeU16LE(&face.bytes[0], 5);
    writeU16LE(&face.bytes[2], 6);
    writeU16LE(&face.bytes[4], 7);
    growth.faces = {face};
    for (std::uint32_t f = 0; f < 3; ++f)
        growth.vertexWords.push_back(Frame{0x100 + f, 0x200 + f, 0x300 + f});
    return growth;
}

// A face on three new vertices, put on and taken off as Undo and Redo do;
// Save writes both files while the frames differ from the animation file,
// and holds the new one open again.
TEST(AnimFileBytes, SaveWritesTheAnimationFileWhileTheFramesDifferFromIt)
{
    TempDir dir;
    const PairBytes pair = makePair(4, 5, 3);
    const PairFiles files = writePair(dir.path(), "grown", pair);
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);
    ASSERT_FALSE(store.isIncomplete());

    const ModelGrowth growth = threeVerticesMore(store);
    applyGrowth(store, growth, true);
    ASSERT_TRUE(saveModel(store, ui));
    Bytes expected = {pair.anim[0], pair.anim[1], 0, 0};
    putU16(expected, 2, static_cast<std::uint16_t>(readU16LE(&pair.anim[2]) + 12));
    for (std::uint32_t f = 0; f < 3; ++f) {
        expected.insert(expected.end(), pair.anim.begin() + 4 + 20 * f, pair.anim.begin() + 4 + 20 * (f + 1));
        const Bytes added = words({0x100 + f, 0x200 + f, 0x300 + f});
        expected.insert(expected.end(), added.begin(), added.end());
    }
    EXPECT_EQ(readBytes(files.anim), expected);
    EXPECT_EQ(readBytes(files.data).size(), pair.data.size() + 16);
    EXPECT_TRUE(store.animFile);
    EXPECT_FALSE(store.framesEdited);
    EXPECT_EQ(store.animFileVertexCount, 8);

    // Undone past the save: the frames are the old file's again, and so is the file once saved.
    applyGrowth(store, growth, false);
    ASSERT_TRUE(saveModel(store, ui));
    EXPECT_EQ(readBytes(files.anim), pair.anim);
    EXPECT_EQ(readBytes(files.data), pair.data);

    // Put on and taken off before a save: only the data file is written.
    applyGrowth(store, growth, true);
    applyGrowth(store, growth, false);
    const auto animWritten = fs::last_write_time(files.anim);
    ASSERT_TRUE(saveModel(store, ui));
    EXPECT_EQ(fs::last_write_time(files.anim), animWritten) << "the animation file is compared, not written";
    EXPECT_EQ(readBytes(files.anim), pair.anim);
}

// After a Save As that wrote the data file alone, the frames grown are saved
// beside it, never into the animation file of the pair that was read.
TEST(AnimFileBytes, AfterASaveAsOfTheDataFileTheGrownFramesGoBesideIt)
{
    TempDir dir;
    const PairBytes pair = makePair(4, 5, 3);
    const PairFiles files = writePair(dir.path(), "first", pair);
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);
    ui.savePaths.push_back(dir.file("moved_d.3d"));
    ASSERT_EQ(saveModelAs(store, ui), SaveAsWritten);
    EXPECT_EQ(store.animPath, files.anim);

    applyGrowth(store, threeVerticesMore(store), true);
    ASSERT_TRUE(saveModel(store, ui));
    EXPECT_EQ(readBytes(files.anim), pair.anim);
    EXPECT_EQ(readBytes(files.data), pair.data);
    EXPECT_EQ(store.animPath, dir.file("moved_a.3d"));
    EXPECT_EQ(readBytes(dir.file("moved_a.3d")).size(), pair.anim.size() + 3 * 12);
    EXPECT_EQ(readBytes(dir.file("moved_d.3d")).size(), pair.data.size() + 16);
}

// A save that writes the animation file beside a new data file asks before
// it replaces a file of that name: No writes neither file, Yes both.
TEST(AnimFileBytes, AnAnimationFileBesideTheNewNameIsReplacedOnlyWhenTheUserSaysSo)
{
    TempDir dir;
    const PairBytes pair = makePair(4, 5, 3);
    const PairFiles files = writePair(dir.path(), "first", pair);
    const PairBytes other = makePair(2, 3, 1);
    const PairFiles others = writePair(dir.path(), "other", other);
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);
    applyGrowth(store, threeVerticesMore(store), true);
    store.modified = true;

    ui.savePaths.push_back(others.data);
    ui.replaceAnswers.push_back(false);
    ui.takeCalls();
    EXPECT_EQ(saveModelAs(store, ui), SaveAsFailed);
    EXPECT_EQ(ui.takeCalls(), (std::vector<std::string>{"chooseSavePath", "confirmReplace: " + others.anim}));
    EXPECT_EQ(readBytes(others.anim), other.anim);
    EXPECT_EQ(readBytes(others.data), other.data);
    EXPECT_EQ(store.dataPath, files.data);
    EXPECT_TRUE(store.modified);

    ui.savePaths.push_back(others.data);
    ui.replaceAnswers.push_back(true);
    ASSERT_EQ(saveModelAs(store, ui), SaveAsWritten);
    EXPECT_EQ(readBytes(others.anim).size(), pair.anim.size() + 3 * 12);
    EXPECT_EQ(store.animPath, others.anim);
    EXPECT_EQ(readBytes(files.anim), pair.anim);
}
