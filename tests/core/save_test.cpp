#include "face_attributes.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kOpenFailed = "showFileError: Could not open the file";
const char* const kWriteFailed = "showFileError: Could not write to the file";
const char* const kIncomplete = "showFileError: The model was not read completely and cannot be saved";

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A loaded pair in its own folder, with the calls of the Open forgotten.
struct LoadedPair {
    TempDir dir;
    PairBytes pair;
    PairFiles files;
    ModelStore store;
    ScriptedUi ui;

    explicit LoadedPair(PairBytes bytes, const std::string& base = "robot")
        : pair(std::move(bytes)), files(writePair(dir.path(), base, pair))
    {
        openScripted(store, ui, files.data);
        ui.takeCalls();
    }
};

struct RoundTripCase {
    std::uint16_t faces;
    std::size_t extraBytes;
};

TEST(SaveModel, WritesBackEveryByteUpToTheLastRecord)
{
    // Everything but the counts is random, the bytes never interpreted included.
    const RoundTripCase cases[] = {{5, 0}, {0, 0}, {5, 37}, {0, 3}};
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faces << " faces, " << c.extraBytes << " extra bytes");
        PairBytes pair = makePair(c.faces, 4, 2, 7 + c.faces);
        const Bytes records = pair.data;
        pair.data.resize(pair.data.size() + c.extraBytes, 0xA5);
        LoadedPair loaded(pair);

        loaded.store.modified = true;
        saveModel(loaded.store, loaded.ui);
        EXPECT_TRUE(loaded.ui.calls.empty());
        EXPECT_EQ(readBytes(loaded.files.data), records);
        EXPECT_FALSE(loaded.store.modified);
        EXPECT_TRUE(loaded.store.modelOpen);
        EXPECT_EQ(namesIn(loaded.dir.path()), (std::set<std::string>{"robot_d.3d", "robot_a.3d"}));
    }
}

struct EditCase {
    const char* name;
    FaceEditState state;
    std::uint8_t polyType;
    int material; // -1: each face keeps its own
};

TEST(SaveModel, AfterAnEditOnlyTheEditedBytesDiffer)
{
    const EditCase cases[] = {
        {"style, flags and material", {8, 0, 0, 1, 1, 4}, 0x98, 4},
        {"material kept", {1, 1, 1, 0, 0, -1}, 0x61, -1},
    };
    const std::vector<int> edited = {1, 4};
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        PairBytes pair = makePair(6, 4, 2);
        for (int face : edited) {
            pair.data[48 + 16 * face + 6] = 0x05;
            pair.data[48 + 16 * face + 14] = 7;
        }
        LoadedPair loaded(pair);

        applyFaceAttributes(c.state, loaded.store.triangles, edited);
        saveModel(loaded.store, loaded.ui);

        const Bytes saved = readBytes(loaded.files.data);
        std::vector<std::size_t> expected;
        for (int face : edited) {
            expected.push_back(48 + 16 * face + 6);
            if (c.material != -1)
                expected.push_back(48 + 16 * face + 14);
        }
        EXPECT_EQ(differingOffsets(pair.data, saved), expected);
        for (int face : edited) {
            EXPECT_EQ(saved[48 + 16 * face + 6], c.polyType);
            EXPECT_EQ(saved[48 + 16 * face + 14], c.material == -1 ? 7 : c.material);
        }

        ModelStore reloaded;
        openScripted(reloaded, loaded.ui, loaded.files.data);
        ASSERT_EQ(reloaded.triangles.size(), 6u);
        for (int face : edited)
            EXPECT_EQ(reloaded.triangles[face].polyType(), c.polyType);
    }
}

TEST(SaveModel, IncompleteModelIsNeverWritten)
{
    struct Case {
        const char* name;
        void (*mutate)(PairBytes&);
    };
    const Case cases[] = {
        {"triangles missing", [](PairBytes& p) { putU16(p.data, 0, 10); }},
        {"frames missing", [](PairBytes& p) { p.anim.resize(p.anim.size() - 1); }},
        // Nothing is missing by the counts: the header read itself stopped short.
        {"header cut short", [](PairBytes& p) {
             putU16(p.data, 0, 0);
             p.data.resize(40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairBytes pair = makePair(5, 4, 3);
        c.mutate(pair);
        LoadedPair loaded(pair);
        loaded.store.modified = true;

        saveModel(loaded.store, loaded.ui);
        EXPECT_EQ(loaded.ui.takeCalls(), std::vector<std::string>{kIncomplete});
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
        EXPECT_EQ(loaded.ui.takeCalls(), std::vector<std::string>{kIncomplete});

        EXPECT_EQ(readBytes(loaded.files.data), pair.data);
        EXPECT_EQ(namesIn(loaded.dir.path()), (std::set<std::string>{"robot_d.3d", "robot_a.3d"}));
        EXPECT_TRUE(loaded.store.modified);
    }
}

TEST(WriteDataFile, FolderThatCannotBeWrittenKeepsTheOldFile)
{
    LoadedPair loaded(makePair(5, 4, 2));
    ScratchMount mount(loaded.dir.path() / "ro", "size=64k");
    const std::string target = mount.file("old_d.3d");
    const Bytes old = makePair(1, 1, 1, 99).data;
    writeBytes(target, old);
    if (const std::string whyNot = mount.lock(); !whyNot.empty())
        GTEST_SKIP() << "cannot make a folder unwritable here: " << whyNot;

    loaded.store.modified = true;
    loaded.ui.savePaths.push_back(target);
    EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
    EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kOpenFailed}));
    EXPECT_TRUE(loaded.store.modified);
    EXPECT_EQ(readBytes(target), old);
}

TEST(WriteDataFile, FullDiskKeepsTheOldFileAndLeavesNoTemporary)
{
    // 2000 faces: 32 KB, twice what the tmpfs holds.
    LoadedPair loaded(makePair(2000, 3, 1));
    ScratchMount mount(loaded.dir.path() / "full", "size=16k");
    if (!mount.mounted())
        GTEST_SKIP() << "needs a small tmpfs: " << mount.mountError();
    const std::string target = mount.file("old_d.3d");
    const Bytes old = makePair(1, 1, 1, 99).data;
    writeBytes(target, old);

    loaded.store.modified = true;
    loaded.ui.savePaths.push_back(target);
    EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
    EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kWriteFailed}));
    EXPECT_TRUE(loaded.store.modified);
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(namesIn(fs::path(target).parent_path()), std::set<std::string>{"old_d.3d"});
}

TEST(WriteDataFile, SaveOfTheOpenPairOnAFullDiskKeepsItWhole)
{
    // The open file fits the tmpfs once, not twice: the new copy runs out part-way.
    TempDir outside;
    ScratchMount mount(outside.path() / "full", "size=48k");
    if (!mount.mounted())
        GTEST_SKIP() << "needs a small tmpfs: " << mount.mountError();
    const PairBytes pair = makePair(2000, 3, 1);
    const PairFiles files = writePair(mount.file(""), "open", pair);
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);
    ASSERT_TRUE(store.modelOpen);
    ui.calls.clear();

    applyFaceAttributes({3, 0, 0, 0, 0, 9}, store.triangles, {0});
    store.modified = true;
    saveModel(store, ui);
    EXPECT_EQ(ui.calls, std::vector<std::string>{kWriteFailed});
    EXPECT_TRUE(store.modified);
    EXPECT_EQ(readBytes(files.data), pair.data);
    EXPECT_EQ(namesIn(mount.file("")), (std::set<std::string>{"open_d.3d", "open_a.3d"}));
}

TEST(WriteDataFile, WriteIntoAFullDeviceIsReported)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    LoadedPair loaded(makePair(5, 4, 2));
    loaded.store.modified = true;
    loaded.ui.savePaths.push_back("/dev/full");
    EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
    EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kWriteFailed}));
    EXPECT_TRUE(loaded.store.modified);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(WriteDataFile, SavingOverALinkReplacesItsTargetAndKeepsTheLink)
{
    TempDir dir;
    const PairBytes pair = makePair(5, 4, 2);
    const PairFiles real = writePair(dir.path(), "real", pair);
    fs::create_symlink("real_d.3d", dir.path() / "link_d.3d");
    fs::copy_file(real.anim, dir.file("link_a.3d"));

    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, dir.file("link_d.3d"));
    applyFaceAttributes({3, 0, 0, 0, 0, 9}, store.triangles, {0});
    saveModel(store, ui);

    ASSERT_TRUE(fs::is_symlink(dir.path() / "link_d.3d"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "link_d.3d"), "real_d.3d");
    const Bytes saved = readBytes(real.data);
    EXPECT_EQ(differingOffsets(pair.data, saved), (std::vector<std::size_t>{48 + 6, 48 + 14}));
}

TEST(WriteDataFile, KeepsThePermissionBitsOfTheReplacedFile)
{
    LoadedPair loaded(makePair(5, 4, 2));
    const fs::perms unusual = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(loaded.files.data, unusual);
    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    EXPECT_EQ(fs::status(loaded.files.data).permissions(), unusual);
}

} // namespace
