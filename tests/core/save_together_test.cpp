// Saves of several files at once (an OBJ and its material library): every
// file in place, or none changed.

#include "file_error.h"
#include "file_io.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Lists entries of any kind, folders, FIFOs and links included, by bare name. A set hides the
// unspecified order of directory iteration, and a temporary file left behind shows up as an extra
// name.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Two outputs, the first there before the save, the second new or there.
struct TwoFiles {
    std::string first;
    std::string second;
    Bytes oldFirst = {1, 2, 3};
    Bytes newFirst = Bytes(5000, 0x61);
    Bytes newSecond = Bytes(300, 0x62);

    // Writes only the first file; the second is just a path, so each test decides what stands
    // there. The folder must already exist.
    TwoFiles(const fs::path& folder, const std::string& secondName)
        : first((folder / "frame.obj").string()), second((folder / secondName).string())
    {
        writeBytes(first, oldFirst);
    }

    SaveResult save() const
    {
        // The order here fixes the index reported in result.file: 0 for first, 1 for second. The
        // entries point into this object's vectors, which outlive the call.
        return saveFilesTogether({{first, newFirst.data(), newFirst.size()}, {second, newSecond.data(), newSecond.size()}});
    }
};

TEST(SaveTogether, WritesEveryFileWholeAndLeavesNothingElse)
{
    TempDir dir;
    const TwoFiles files(dir.path(), "frame.mtl");
    const SaveResult result = files.save();
    // -1 stands for no error here.
    EXPECT_EQ(result.error, -1);
    EXPECT_EQ(readBytes(files.first), files.newFirst);
    EXPECT_EQ(readBytes(files.second), files.newSecond);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"frame.obj", "frame.mtl"}));
}

TEST(SaveTogether, AFileThatCannotBeWrittenLeavesTheOthersAsTheyWere)
{
    TempDir dir;
    // A folder under the output's name cannot be replaced by a file.
    fs::create_directory(dir.path() / "folder.mtl");
    std::vector<std::string> seconds = {"folder.mtl"};
#ifndef _WIN32
    // Windows has no FIFOs or device files.
    ASSERT_EQ(::mkfifo(dir.file("fifo.mtl").c_str(), 0666), 0);
    seconds.push_back("fifo.mtl");
    if (fs::exists("/dev/full")) {
        // Writes to /dev/full fail for lack of space, and here it is reached through a link. The
        // expected error is still ErrOpenFailed, not ErrWriteFailed.
        fs::create_symlink("/dev/full", dir.path() / "full.mtl");
        seconds.push_back("full.mtl");
    }
#endif
    for (const std::string& second : seconds) {
        SCOPED_TRACE(second);
        // Construction rewrites frame.obj with its old bytes, so each pass starts alike. The names
        // are therefore taken after it.
        const TwoFiles files(dir.path(), second);
        const std::set<std::string> before = namesIn(dir.path());
        const SaveResult result = files.save();
        EXPECT_EQ(result.error, ErrOpenFailed);
        EXPECT_EQ(result.file, 1u);
        // The first output is writable on its own, so its old bytes show that it was not replaced
        // before the second one failed.
        EXPECT_EQ(readBytes(files.first), files.oldFirst);
        EXPECT_EQ(namesIn(dir.path()), before);
    }
}

TEST(SaveTogether, AFullDiskLeavesEveryFileAsItWas)
{
    TempDir outside;
    // 32 KiB has room for the small old files and the new 5000 bytes, but not for the 65536 bytes
    // given to the second file below.
    ScratchMount mount(outside.path() / "full", "size=32k");
    if (!mount.mounted())
        GTEST_SKIP() << "needs a small tmpfs: " << mount.mountError();
    TwoFiles files(mount.file(""), "frame.mtl");
    const Bytes oldSecond = {4, 5, 6};
    writeBytes(files.second, oldSecond);
    files.newSecond = Bytes(64 * 1024, 0x62); // the first fits, the second does not

    const SaveResult result = files.save();
    EXPECT_EQ(result.error, ErrWriteFailed);
    EXPECT_EQ(result.file, 1u);
    EXPECT_EQ(readBytes(files.first), files.oldFirst);
    EXPECT_EQ(readBytes(files.second), oldSecond);
    EXPECT_EQ(namesIn(mount.file("")), (std::set<std::string>{"frame.obj", "frame.mtl"}));
}

// Written whole beside it, a file may still fail to take its place (on
// Windows, one that another program holds open): what was put in place
// before it gets its old content back.
TEST(SaveTogether, AFileThatCannotBePutInPlaceUndoesTheOnesBeforeIt)
{
    TempDir dir;
    const fs::path folder = dir.path() / "out";
    fs::create_directory(folder);
    // The source of the bind lies outside the folder under test, so it never appears in the name
    // comparison.
    writeBytes(dir.file("bound"), {7, 7, 7});
    struct Case {
        const char* name;
        bool firstThere;
        std::size_t bound; // the file nothing can be renamed over
    };
    // With bound 1 the first file comes before the failing one: its old bytes must return, or, if
    // it was new, it must be gone again. With bound 0 the failure is at the first file itself.
    const Case cases[] = {
        {"the last fails", true, 1},
        {"the last fails after a new first", false, 1},
        {"the first cannot be moved aside", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoFiles files(folder, "frame.mtl");
        // A bind mount needs an existing target, so the second file is there in every case.
        writeBytes(files.second, {4, 5, 6});
        if (!c.firstThere)
            fs::remove(files.first);
        const std::set<std::string> before = namesIn(folder);
        // Gives empty bytes when the first file was removed; the name comparison then tells a
        // missing file from an empty one.
        const Bytes oldFirst = readBytes(files.first);
        const Bytes oldSecond = readBytes(files.second);
        SaveResult result;
        {
            // While bound, the target reads as 7, 7, 7. The block ends the mount before the
            // checks, so they see the real files again.
            BindMount bind(dir.file("bound"), c.bound == 0 ? files.first : files.second);
            if (!bind.error().empty())
                GTEST_SKIP() << bind.error();
            result = files.save();
        }
        EXPECT_EQ(result.error, ErrWriteFailed);
        EXPECT_EQ(result.file, c.bound);
        EXPECT_EQ(result.keptCopy, "");
        EXPECT_EQ(namesIn(folder), before);
        EXPECT_EQ(readBytes(files.first), oldFirst);
        EXPECT_EQ(readBytes(files.second), oldSecond);
    }
}

} // namespace
