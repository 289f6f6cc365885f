/*
 * Saves generated models and then compares the bytes on disk, the calls the scripted UI recorded
 * and the names left in the folder. A save normally builds a temporary file beside its target and
 * replaces the target with it; if the folder refuses that, it writes in place after copying the
 * old content to the temporary folder. Tests of the in-place route run it in a child process,
 * where user, environment and file size limit can be changed. The offsets used throughout rest on
 * a 48-byte header and 16 bytes a face, with the type at byte 6 and the material at byte 14.
 */
#include "face_attributes.h"
#include "file_error.h"
#include "file_io.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>

#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#endif

namespace {

// Compared as whole strings with what ScriptedUi records, so a change to a message's wording has
// to be made here as well.
const char* const kOpenFailed = "showFileError: Could not open the file";
const char* const kWriteFailed = "showFileError: Could not write to the file";
const char* const kIncomplete = "showFileError: The model was not read completely and cannot be saved";

// Returns a set because directory iteration has no fixed order. An exact comparison then shows
// both lost files and leftover ones.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A loaded pair in its own folder, with the calls of the Open forgotten.
struct LoadedPair {
    // Member order matters: files is initialised from dir and pair, so both must be declared
    // before it. The constructor writes pair and not bytes, which has been moved from by then.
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

// A folder the saving user may not write, holding a file they may: the
// in-place route. Writable again on destruction, so it can be removed.
struct ShutFolder {
    fs::path folder;
    std::string target;

    // The order of steps counts: the file has to be created before the folder loses its write
    // permission.
    ShutFolder(const fs::path& where, const Bytes& old) : folder(where), target((where / "m_d.3d").string())
    {
        fs::create_directory(folder);
        writeBytes(target, old);
        // Writable by everyone, because the saving child may run as a user who neither owns the
        // file nor shares its group.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        // Read and execute remain, so the file can still be found and opened; only creating,
        // renaming and removing entries is refused.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    // Declare a ShutFolder after the TempDir or mount it lies in, so that this runs before the
    // outer folder is removed.
    ~ShutFolder() { fs::permissions(folder, fs::perms::owner_all); }
};

// A folder anyone may write, to stand for the user's temporary folder.
fs::path copiesFolder(const TempDir& dir)
{
    const fs::path copies = dir.path() / "copies";
    fs::create_directory(copies);
    // Set explicitly, since the umask may have narrowed the mode at creation and the child may run
    // as another user.
    fs::permissions(copies, fs::perms::all);
    return copies;
}

// Saves content over target in a child process, as a user whom permission
// bits bind, with the temporary folder at temporaryFolder and, when
// fileSizeLimit is not negative, files limited to that size (the system ends
// a process that writes past it). Returns 100 when the save did not go in
// place, else its FileError code + 1 (0: saved), or 128 + the signal that
// ended it; whyNot says why it could not run. With a split inside content,
// it is given as two pieces, content[0, split) and the rest as a tail.
int saveInPlaceInChild(const std::string& target, const Bytes& content, const fs::path& temporaryFolder,
                       long long fileSizeLimit, std::string& whyNot, std::size_t split = 0)
{
#ifdef __linux__
    const std::string temporary = temporaryFolder.string();
    const auto prepare = [&] {
        // With a limit of -1 the cast gives a huge value, but setrlimit is then not called and the
        // value goes unused.
        const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        if (::setenv("TMPDIR", temporary.c_str(), 1) != 0 ||
            (fileSizeLimit >= 0 && ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
            return false;
        const gid_t nobody = 65534;
        // The group is changed first: once setuid has given up root, setgid would be refused. A
        // caller who is not root stays as they are, since permission bits already bind them.
        return ::geteuid() != 0 || (::setgid(nobody) == 0 && ::setuid(nobody) == 0);
    };
    // The save's error code is -1 on success, which an exit status cannot carry, so one is added:
    // 0 means saved and ErrWriteFailed arrives as ErrWriteFailed + 1. The value 100 is kept for a
    // save that took another route, so that a test of the in-place route cannot pass by replacing
    // the file.
    return runInChild(prepare,
                      [&] {
                          const SaveResult result =
                              split > 0 ? saveFilesTogether({{target, content.data(), split,
                                                              {content.data() + split, content.size() - split}}})
                                        : saveFileBytes(target, content.data(), content.size());
                          return result.route != SaveRoute::InPlace ? 100 : result.error + 1;
                      },
                      whyNot);
#else
    (void)target, (void)content, (void)temporaryFolder, (void)fileSizeLimit, (void)split;
    // Callers look at whyNot before the result and skip the test, so the -1 returned here is not
    // mistaken for an outcome.
    whyNot = "needs fork and setrlimit";
    return -1;
#endif
}

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

// extraBytes counts what follows the last face record, bytes that no header count accounts for.
struct RoundTripCase {
    std::uint16_t faces;
    std::size_t extraBytes;
};

TEST(SaveModel, WritesBackEveryByteItRead)
{
    // Everything but the counts is random, the bytes never interpreted and
    // those after the last record included.
    const RoundTripCase cases[] = {{5, 0}, {0, 0}, {5, 37}, {0, 3}, {2, 200000}};
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faces << " faces, " << c.extraBytes << " extra bytes");
        PairBytes pair = makePair(c.faces, 4, 2, 7 + c.faces);
        // The case {5, 37} makes a file of 48 + 5 * 16 + 37 = 165 bytes. The added bytes run 3,
        // 10, 17 and so on, so a lost or shifted one changes the comparison.
        for (std::size_t i = 0; i < c.extraBytes; ++i)
            pair.data.push_back(static_cast<std::uint8_t>(i * 7 + 3));
        LoadedPair loaded(pair);

        // Set by hand with no edit made: the save must clear the flag and yet leave each byte as
        // it was.
        loaded.store.modified = true;
        saveModel(loaded.store, loaded.ui);
        EXPECT_TRUE(loaded.ui.calls.empty());
        EXPECT_EQ(readBytes(loaded.files.data), pair.data);
        EXPECT_FALSE(loaded.store.modified);
        EXPECT_TRUE(loaded.store.modelOpen);
        EXPECT_EQ(namesIn(loaded.dir.path()), (std::set<std::string>{"robot_d.3d", "robot_a.3d"}));
    }
}

// state is what the user applies; polyType and material are the bytes expected in the file
// afterwards.
struct EditCase {
    const char* name;
    FaceEditState state;
    std::uint8_t polyType;
    int material; // -1: each face keeps its own
};

TEST(SaveModel, AfterAnEditOnlyTheEditedBytesDiffer)
{
    // In the first case style 8 with the bits 0x10 and 0x80 gives 0x98; in the second, style 1
    // with 0x20 and 0x40 gives 0x61.
    const EditCase cases[] = {
        {"style, flags and material", {8, 0, 0, 1, 1, 4}, 0x98, 4},
        {"material kept", {1, 1, 1, 0, 0, -1}, 0x61, -1},
    };
    const std::vector<int> edited = {1, 4};
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        PairBytes pair = makePair(6, 4, 2);
        for (int face : edited) {
            // Start values that differ from what either case writes. If a byte already held its
            // new value, it would be missing from the list of differences.
            pair.data[48 + 16 * face + 6] = 0x05;
            pair.data[48 + 16 * face + 14] = 7;
        }
        LoadedPair loaded(pair);

        applyFaceAttributes(c.state, loaded.store.triangles, edited);
        saveModel(loaded.store, loaded.ui);

        const Bytes saved = readBytes(loaded.files.data);
        // Built in ascending order to match the comparison: faces 1 and 4 give 70, 78, 118 and
        // 126, or only 70 and 118 when the material is kept.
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

        // A fresh store, so the values checked come from the file and not from the triangles
        // edited in memory.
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
    // In the first case the header claims 10 faces, which takes 48 + 160 = 208 bytes, while the
    // file holds 5 faces in 128. The other two cut the file to 40 bytes, inside the 48-byte
    // header.
    const Case cases[] = {
        {"triangles missing", [](PairBytes& p) { putU16(p.data, 0, 10); }},
        {"bytes after the records unreadable", [](PairBytes& p) { p.data.resize(40); }},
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

        // Opening a damaged pair may have recorded a path already; only the paths of the two saves
        // below are to be counted.
        loaded.ui.errorPaths.clear();
        saveModel(loaded.store, loaded.ui);
        EXPECT_EQ(loaded.ui.takeCalls(), std::vector<std::string>{kIncomplete});
        // No save path is queued and chooseSavePath is not among the calls: the refusal comes
        // before the user is asked for a name.
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
        EXPECT_EQ(loaded.ui.takeCalls(), std::vector<std::string>{kIncomplete});
        // Named like every other error: the file that was not read whole.
        EXPECT_EQ(loaded.ui.errorPaths, (std::vector<std::string>{loaded.files.data, loaded.files.data}));

        EXPECT_EQ(readBytes(loaded.files.data), pair.data);
        EXPECT_EQ(namesIn(loaded.dir.path()), (std::set<std::string>{"robot_d.3d", "robot_a.3d"}));
        // The flag must survive a refused save, or the edits would pass for saved.
        EXPECT_TRUE(loaded.store.modified);
    }
}

TEST(WriteDataFile, FolderThatCannotBeWrittenKeepsTheOldFile)
{
    LoadedPair loaded(makePair(5, 4, 2));
    ScratchMount mount(loaded.dir.path() / "ro", "size=64k");
    const std::string target = mount.file("old_d.3d");
    const Bytes old = makePair(1, 1, 1, 99).data;
    // Must come before lock(), after which the folder takes no new content.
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
    // One face, so 48 + 16 = 64 bytes: the old file fits easily and only the new content runs out
    // of room.
    const Bytes old = makePair(1, 1, 1, 99).data;
    writeBytes(target, old);

    loaded.store.modified = true;
    loaded.ui.savePaths.push_back(target);
    EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
    EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kWriteFailed}));
    EXPECT_TRUE(loaded.store.modified);
    EXPECT_EQ(readBytes(target), old);
    // The part-written temporary has to be removed as well, or it would go on filling the disk.
    EXPECT_EQ(namesIn(fs::path(target).parent_path()), std::set<std::string>{"old_d.3d"});
}

TEST(WriteDataFile, SaveOfTheOpenPairOnAFullDiskKeepsItWhole)
{
    // The open file fits the tmpfs once, not twice: the new copy runs out part-way.
    TempDir outside;
    // The data file takes 48 + 2000 * 16 = 32048 bytes. 48 KB is 49152, so one copy fits and a
    // second would need 64096.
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
    // The edit to face 0 now exists only in memory, so the model must still count as modified.
    EXPECT_TRUE(store.modified);
    EXPECT_EQ(readBytes(files.data), pair.data);
    EXPECT_EQ(namesIn(mount.file("")), (std::set<std::string>{"open_d.3d", "open_a.3d"}));
}

TEST(SaveModel, ShortAnimationFileStillSaves)
{
    PairBytes pair = makePair(5, 4, 3);
    // Removes the last packed vertex of the last frame. The store is then incomplete, but the data
    // file was read whole and a save writes only that one, so it is allowed here, unlike in
    // IncompleteModelIsNeverWritten.
    pair.anim.resize(pair.anim.size() - 4);
    LoadedPair loaded(pair);
    ASSERT_TRUE(loaded.store.isIncomplete());
    applyFaceAttributes({3, 0, 0, 0, 0, 9}, loaded.store.triangles, {1});
    loaded.store.modified = true;

    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    EXPECT_FALSE(loaded.store.modified);
    // Face 1 begins at 48 + 16 = 64, so its type and material bytes are at 70 and 78.
    EXPECT_EQ(differingOffsets(pair.data, readBytes(loaded.files.data)), (std::vector<std::size_t>{64 + 6, 64 + 14}));
}

TEST(WriteDataFile, TargetsThatAreNoRegularFileAreRefusedAtOnce)
{
    TempDir dir;
    fs::create_directory(dir.path() / "folder_d.3d");
    std::vector<std::string> targets = {dir.file("folder_d.3d")};
    std::set<std::string> names = {"folder_d.3d"};
#ifndef _WIN32
    // Windows has no FIFOs.
    ASSERT_EQ(::mkfifo(dir.file("fifo_d.3d").c_str(), 0666), 0);
    targets.push_back(dir.file("fifo_d.3d"));
    names.insert("fifo_d.3d");
#endif
    // Writing to this device fails with a full disk. The message expected below is the one for
    // opening, so the target must be refused before any byte is written.
    if (fs::exists("/dev/full"))
        targets.push_back("/dev/full");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        LoadedPair loaded(makePair(5, 4, 2));
        loaded.store.modified = true;
        loaded.ui.savePaths.push_back(target);
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
        EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kOpenFailed}));
        EXPECT_EQ(loaded.ui.errorPaths, std::vector<std::string>{target});
        EXPECT_TRUE(loaded.store.modified);
    }
    EXPECT_EQ(namesIn(dir.path()), names) << "the FIFO is still there and nothing was added";
}

TEST(WriteDataFile, NamesAsLongAsTheSystemAllowsSave)
{
#ifdef _WIN32
    GTEST_SKIP() << "the limits tried are Linux's (255-byte names, 4096-byte paths); Windows paths end at 260 characters";
#endif
    TempDir dir;
    const std::string longAscii = std::string(250, 'n') + "_d.3d"; // 255 bytes, the most a name may have
    std::string longCjk;
    // 83 characters of three bytes and the 5-byte ending make 254 bytes; one more character would
    // make 257, over the limit of 255.
    for (int i = 0; i < 83; ++i)
        longCjk += "\xe6\xa8\xa1"; // U+6A21, three bytes
    longCjk += "_d.3d";
    // A folder chain that leaves just room for a short name below PATH_MAX.
    fs::path deep = dir.path();
    // Each pass adds a separator and up to 200 bytes, with the last part sized to end just past
    // 4000. From 3900, for example, it adds 1 + 101 and stops at 4002.
    while (deep.string().size() < 4000)
        deep /= std::string(std::min<std::size_t>(200, 4000 - deep.string().size() + 1), 'f');
    fs::create_directories(deep);
    // Fills up to 4094 with a separator and a name: after a 4002-byte folder the name gets 91
    // bytes. A temporary name longer than the target's own could pass the system's path limit.
    const std::string nearPathMax = (deep / std::string(4094 - deep.string().size() - 1, 'p')).string();
    ASSERT_EQ(nearPathMax.size(), 4094u);

    for (const std::string& target : {dir.file(longAscii), dir.file(longCjk), nearPathMax}) {
        SCOPED_TRACE(target.size());
        LoadedPair loaded(makePair(5, 4, 2));
        loaded.ui.savePaths.push_back(target);
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsWritten); // creates
        EXPECT_TRUE(saveModel(loaded.store, loaded.ui));                // replaces
        EXPECT_EQ(loaded.ui.errorPaths, std::vector<std::string>{});
        EXPECT_EQ(readBytes(target), loaded.pair.data);
        // Looks for the marker alone, because the stem in front of it may have been cut short.
        for (const std::string& name : namesIn(fs::path(target).parent_path()))
            EXPECT_EQ(name.find(".polyvane-save-"), std::string::npos) << name;
    }
}

TEST(WriteDataFile, TemporaryNamesFitWhereTheNameFitsAndSayWhatTheyAre)
{
    const std::string cjk = "\xe6\xa8\xa1";
    struct Case {
        std::string name;
        std::string expected;
    };
    // The suffix takes 21 bytes, and the whole may reach 64 bytes or the length of the original
    // name, whichever is greater. So 60 bytes keep 43 (43 + 21 = 64), and 255 bytes keep 234 (234
    // + 21 = 255).
    const Case cases[] = {
        {"robot_d.3d", "robot_d.3d.polyvane-save-Ab12Cd"},
        {"", ".polyvane-save-Ab12Cd"},
        {std::string(60, 'x'), std::string(43, 'x') + ".polyvane-save-Ab12Cd"},
        {std::string(255, 'x'), std::string(234, 'x') + ".polyvane-save-Ab12Cd"},
        // Cut before a character that would not fit whole.
        {std::string(40, 'x') + cjk + std::string(10, 'y'), std::string(40, 'x') + cjk + ".polyvane-save-Ab12Cd"},
        {std::string(41, 'x') + cjk + std::string(10, 'y'), std::string(41, 'x') + ".polyvane-save-Ab12Cd"},
        {std::string(42, 'x') + cjk + std::string(10, 'y'), std::string(42, 'x') + ".polyvane-save-Ab12Cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(temporaryNameFor(c.name, "Ab12Cd"), c.expected);
    }
}

TEST(WriteDataFile, LeftoversOfEarlierSavesNeverBlockOne)
{
    LoadedPair loaded(makePair(5, 4, 2));
    std::set<std::string> names = namesIn(loaded.dir.path());
    for (int i = 0; i < 100; ++i) {
        // A hundred files are put in the way; the exact comparison at the end also shows that the
        // save deletes nothing it did not create.
        const std::string leftover = "robot_d.3d.pvsave" + std::to_string(i);
        writeBytes(loaded.dir.file(leftover), {1, 2, 3});
        names.insert(leftover);
    }
    loaded.store.modified = true;
    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    EXPECT_FALSE(loaded.store.modified);
    EXPECT_EQ(namesIn(loaded.dir.path()), names);
}

TEST(WriteDataFile, FolderThatRefusesATemporaryIsWrittenInPlace)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a folder's read-only attribute does not stop new files in it";
#endif
    TempDir dir;
    ShutFolder shut(dir.path() / "shut", {9, 9, 9});
    const fs::path copies = copiesFolder(dir);
    struct stat before {};
    ::stat(shut.target.c_str(), &before);

    const Bytes content = makePair(3, 4, 1).data;
    std::string whyNot;
    const int result = saveInPlaceInChild(shut.target, content, copies, -1, whyNot);
    // Checked before the result, which says nothing about the save when the child could not be
    // run.
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(shut.target), content);
    struct stat after {};
    ::stat(shut.target.c_str(), &after);
    // The same inode means the existing file was rewritten; a replaced file would normally have
    // another number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(namesIn(shut.folder), std::set<std::string>{"m_d.3d"});
    EXPECT_TRUE(fs::is_empty(copies)) << "the copy of the old content goes once the new is whole";
}

TEST(WriteDataFile, AFileGivenInTwoPiecesIsWrittenWholeOnEitherRoute)
{
    TempDir dir;
    // The new content is 48 + 3 * 16 = 96 bytes, so writing in place without shortening the file
    // would leave 4904 old bytes behind it.
    const Bytes old(5000, 0x55); // longer than the new content: whatever is past it must go
    const Bytes content = makePair(3, 4, 1).data;
    const std::size_t split = 48;
    const std::string beside = (dir.path() / "beside_d.3d").string();
    writeBytes(beside, old);
    // The first piece is the 48-byte header and the tail is the 48 bytes of face records. Both
    // belong to one target, so the file must come out as if it were given whole.
    const SaveResult replaced =
        saveFilesTogether({{beside, content.data(), split, {content.data() + split, content.size() - split}}});
    // Here the code comes straight from the save, so success is -1; the child below reports the
    // same outcome as 0.
    EXPECT_EQ(replaced.error, -1);
    EXPECT_EQ(replaced.route, SaveRoute::Replaced);
    EXPECT_EQ(readBytes(beside), content);

#ifdef _WIN32
    GTEST_SKIP() << "on Windows a folder's read-only attribute does not stop new files in it";
#endif
    ShutFolder shut(dir.path() / "shut", old);
    std::string whyNot;
    const int result = saveInPlaceInChild(shut.target, content, copiesFolder(dir), -1, whyNot, split);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(shut.target), content);
}

TEST(WriteDataFile, InPlaceSaveOnAFullDiskPutsTheOldContentBack)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a folder's read-only attribute does not stop new files in it";
#endif
    TempDir outside;
    ScratchMount mount(outside.path() / "full", "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "needs a small tmpfs: " << mount.mountError();
    const Bytes old = makePair(500, 3, 1, 5).data; // 8 KB
    ShutFolder shut(mount.file("shut"), old);
    {
        // Runs after the old file is in place, since nothing fits once the disk is full. The flush
        // in each round makes a failed write show at once and end the loop, and the braces close
        // the file before the save starts.
        std::ofstream filler(mount.file("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    // Outside the full mount, so the copy of the old content has room and only the write to the
    // target can fail.
    const fs::path copies = copiesFolder(outside);

    const Bytes content = makePair(2000, 3, 1).data; // 32 KB: more than the disk has left
    std::string whyNot;
    const int result = saveInPlaceInChild(shut.target, content, copies, -1, whyNot);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(result, ErrWriteFailed + 1);
    // The target had already been opened for writing, so the old bytes can only be back if they
    // were restored after the failure.
    EXPECT_EQ(readBytes(shut.target), old);
    EXPECT_EQ(namesIn(shut.folder), std::set<std::string>{"m_d.3d"});
    EXPECT_TRUE(fs::is_empty(copies));
}

TEST(WriteDataFile, InPlaceSaveEndedPartWayLeavesACopyOfTheOldContent)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a folder's read-only attribute does not stop new files in it";
#else
    TempDir dir;
    const Bytes old = makePair(500, 3, 1, 5).data;
    ShutFolder shut(dir.path() / "shut", old);
    const fs::path copies = copiesFolder(dir);

    // The copy fits under the limit, the new content does not: the system
    // ends the save when the file is half written.
    const Bytes content = makePair(2000, 3, 1).data;
    std::string whyNot;
    // The limit is 8048 + 100 = 8148 bytes: enough for the copy of the old content, while the new
    // 32048 bytes run into it.
    const int result =
        saveInPlaceInChild(shut.target, content, copies, static_cast<long long>(old.size()) + 100, whyNot);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    // SIGXFSZ ends the process on the spot, so no code of the save gets to restore the target or
    // remove the copy.
    EXPECT_EQ(result, 128 + SIGXFSZ);
    // The target is damaged by now, which leaves the copy as the one place where the old content
    // is whole.
    EXPECT_NE(readBytes(shut.target), old);
    const std::vector<fs::path> kept = filesIn(copies);
    ASSERT_EQ(kept.size(), 1u);
    // rfind with position 0 tests for a prefix. The ending after the marker differs from save to
    // save and is not compared.
    EXPECT_EQ(kept[0].filename().string().rfind("m_d.3d.polyvane-save-", 0), 0u) << kept[0];
    EXPECT_EQ(readBytes(kept[0].string()), old);
    EXPECT_EQ(fs::status(kept[0]).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the temporary folder is shared; the copy is not";
#endif
}

TEST(WriteDataFile, InPlaceSaveWithNoPlaceForACopyWritesNothing)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a folder's read-only attribute does not stop new files in it";
#endif
    TempDir dir;
    const Bytes old = {9, 9, 9};
    ShutFolder shut(dir.path() / "shut", old);
    // Two ways to have no room for a copy: a temporary folder that does not exist, and one that
    // refuses new files.
    for (const fs::path& temporaryFolder : {dir.path() / "missing", shut.folder}) {
        SCOPED_TRACE(temporaryFolder);
        const Bytes content = makePair(3, 4, 1).data;
        std::string whyNot;
        const int result = saveInPlaceInChild(shut.target, content, temporaryFolder, -1, whyNot);
        if (!whyNot.empty())
            GTEST_SKIP() << whyNot;
        // Without a copy there would be no way back from a failed write, so the save has to stop
        // before touching the target.
        EXPECT_EQ(result, ErrNoSafeCopy + 1);
        EXPECT_EQ(readBytes(shut.target), old);
        EXPECT_EQ(namesIn(shut.folder), std::set<std::string>{"m_d.3d"});
    }
}

TEST(WriteDataFile, WriteProtectedTargetIsRefused)
{
    TempDir dir;
    // The folder is open to everyone, so replacing the file would be possible. The refusal has to
    // come from the target's own mode.
    fs::permissions(dir.path(), fs::perms::all);
    const std::string target = dir.file("locked_d.3d");
    const Bytes old = {1, 2, 3};
    writeBytes(target, old);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifdef _WIN32
    // Append mode probes for write access without emptying the file, whose content is compared
    // later.
    if (std::ofstream(fs::u8path(target), std::ios::app))
        GTEST_SKIP() << "this user may write read-only files (Wine run as root)";
#endif

    const Bytes content = makePair(3, 4, 1).data;
    std::string whyNot;
    // Run without privileges because root may write the file whatever its mode says.
    const int error = runUnprivileged([&] { return saveFileBytes(target, content.data(), content.size()).error + 1; }, whyNot);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(error, ErrOpenFailed + 1);
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"locked_d.3d"});
}

TEST(WriteDataFile, ReplacedFileKeepsItsOwnerGroupAndMode)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no owner, group and mode bits";
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner and group";
    LoadedPair loaded(makePair(5, 4, 2));
    const std::string& target = loaded.files.data;
    // Comes before chmod, because a change of owner may clear the set-group-ID bit that the mode
    // 02640 contains.
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(target.c_str(), 02640), 0);
    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
#endif
}

TEST(WriteDataFile, HardLinkGoesOnNamingTheOldContent)
{
    // A save makes a new file, as it must to keep the old one whole.
    LoadedPair loaded(makePair(5, 4, 2));
    const std::string other = loaded.dir.file("other_d.3d");
    fs::create_hard_link(loaded.files.data, other);
    applyFaceAttributes({3, 0, 0, 0, 0, 9}, loaded.store.triangles, {0});
    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    EXPECT_EQ(readBytes(other), loaded.pair.data);
    EXPECT_EQ(differingOffsets(loaded.pair.data, readBytes(loaded.files.data)),
              (std::vector<std::size_t>{48 + 6, 48 + 14}));
    // The new file has a single name, while other_d.3d still names the old one. Writing in place
    // would have left a count of 2 and changed both.
    EXPECT_EQ(fs::hard_link_count(loaded.files.data), 1u);
}

TEST(WriteDataFile, SavingOverALinkReplacesItsTargetAndKeepsTheLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need administrator rights on Windows";
#endif
    TempDir dir;
    const PairBytes pair = makePair(5, 4, 2);
    const PairFiles real = writePair(dir.path(), "real", pair);
    fs::create_symlink("real_d.3d", dir.path() / "link_d.3d");
    // The animation file is looked up beside the name that was opened, so link_d.3d needs a
    // link_a.3d next to it.
    fs::copy_file(real.anim, dir.file("link_a.3d"));

    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, dir.file("link_d.3d"));
    applyFaceAttributes({3, 0, 0, 0, 0, 9}, store.triangles, {0});
    saveModel(store, ui);

    // Renaming a temporary over the link's own path would have turned the link into a regular file
    // and left real_d.3d unchanged.
    ASSERT_TRUE(fs::is_symlink(dir.path() / "link_d.3d"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "link_d.3d"), "real_d.3d");
    const Bytes saved = readBytes(real.data);
    EXPECT_EQ(differingOffsets(pair.data, saved), (std::vector<std::size_t>{48 + 6, 48 + 14}));
}

TEST(WriteDataFile, SavingOverADanglingLinkCreatesItsTargetAndKeepsTheLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need administrator rights on Windows";
#endif
    TempDir dir;
    fs::create_directory(dir.path() / "sub");
    fs::create_symlink("sub/chained_d.3d", dir.path() / "next_d.3d");
    // link is the path saved to, text is what the link holds, and target is where the new file
    // must appear.
    struct Case {
        std::string link;
        fs::path text;
        std::string target;
    };
    const Case cases[] = {
        {"relative_d.3d", "sub/relative_target_d.3d", "sub/relative_target_d.3d"},
        {"absolute_d.3d", dir.path() / "sub/absolute_target_d.3d", "sub/absolute_target_d.3d"},
        {"chain_d.3d", "next_d.3d", "sub/chained_d.3d"},
        // Relative to the link's own folder.
        {"sub/up_d.3d", "../up_target_d.3d", "up_target_d.3d"},
    };
    // The chain case passes through two links: chain_d.3d leads to next_d.3d, which leads to
    // sub/chained_d.3d. Stopping at the first would overwrite next_d.3d, which is itself a link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.text, dir.path() / c.link);
        LoadedPair loaded(makePair(5, 4, 2));
        loaded.ui.savePaths.push_back(dir.file(c.link));
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsWritten);
        EXPECT_EQ(loaded.ui.errorPaths, std::vector<std::string>{});
        ASSERT_TRUE(fs::is_symlink(dir.path() / c.link));
        EXPECT_EQ(fs::read_symlink(dir.path() / c.link), c.text);
        EXPECT_EQ(readBytes(dir.file(c.target)), loaded.pair.data);
    }
    // Both folders are searched, since a link and its target may lie in different ones and a
    // temporary could be left in either.
    for (const fs::path& folder : {dir.path(), dir.path() / "sub"})
        for (const std::string& name : namesIn(folder))
            EXPECT_EQ(name.find(".polyvane-save-"), std::string::npos) << name;
}

TEST(WriteDataFile, LinksThatLeadToNoFileThatCanBeMadeAreRefused)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need administrator rights on Windows";
#endif
    TempDir dir;
    // Two links that name each other: following them without a bound would go on for ever.
    fs::create_symlink("loop_b_d.3d", dir.path() / "loop_a_d.3d");
    fs::create_symlink("loop_a_d.3d", dir.path() / "loop_b_d.3d");
    // The link can be read, but the folder it points into does not exist, and a save is not
    // expected to create folders.
    fs::create_symlink("missing/m_d.3d", dir.path() / "nowhere_d.3d");
    for (const std::string link : {"loop_a_d.3d", "nowhere_d.3d"}) {
        SCOPED_TRACE(link);
        LoadedPair loaded(makePair(5, 4, 2));
        loaded.ui.savePaths.push_back(dir.file(link));
        EXPECT_EQ(saveModelAs(loaded.store, loaded.ui), SaveAsFailed);
        EXPECT_EQ(loaded.ui.calls, (std::vector<std::string>{"chooseSavePath", kOpenFailed}));
        // The error names the path the user chose, not the place the link leads to.
        EXPECT_EQ(loaded.ui.errorPaths, std::vector<std::string>{dir.file(link)});
    }
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"loop_a_d.3d", "loop_b_d.3d", "nowhere_d.3d"}));
    for (const std::string& name : namesIn(dir.path()))
        EXPECT_TRUE(fs::is_symlink(dir.path() / name)) << name;
}

TEST(WriteDataFile, KeepsThePermissionBitsOfTheReplacedFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits beyond read-only";
#endif
    LoadedPair loaded(makePair(5, 4, 2));
    // This is mode 0604, which a common umask such as 022 or 077 would not give a new file, so the
    // bits can only match if they were carried over.
    const fs::perms unusual = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(loaded.files.data, unusual);
    saveModel(loaded.store, loaded.ui);
    EXPECT_TRUE(loaded.ui.calls.empty());
    EXPECT_EQ(fs::status(loaded.files.data).permissions(), unusual);
}

} // namespace
