// Files a script may hand the tool that are not what they seem: special
// files, outputs that cannot be written, outputs that are the input, and a
// pair too big for the memory there is.

#include "cli_runner.h"
#include "test_pair.h"

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

// A listening-free socket file at path; false when the system refused one.
bool makeSocketFile(const fs::path& path)
{
    // bind is what creates the file, and closing the descriptor leaves it in place, so the caller
    // gets a socket file that no process holds open. A path that fills sun_path completely is
    // refused, as it would leave no room for the closing zero.
    sockaddr_un address{};
    if (path.string().size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    // copy adds no closing zero; the address was cleared above and the last byte is never written,
    // so the path stays terminated.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

} // namespace
#endif

// Nothing may wait on a FIFO that no one writes or reads.
TEST_F(CliTest, FilesThatAreNoRegularFileAreRefusedAtOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs, sockets and device files are POSIX's";
#else
    const PairFiles files = writePair(cleanPair(), file("model"));
    const std::string model = quoted(files.data);

    // Each special file replaces one half of a pair that was written whole, or stands beside a
    // partner of its own. The half that is left is an ordinary file, so the message has to name
    // the special one.
    const PairFiles fifoPartner = writePair(cleanPair(), file("fifo"));
    fs::remove(fifoPartner.anim);
    ASSERT_EQ(::mkfifo(fifoPartner.anim.c_str(), 0666), 0);
    const fs::path fifoData = writePair(cleanPair(), file("fifodata")).data;
    fs::remove(fifoData);
    ASSERT_EQ(::mkfifo(fifoData.c_str(), 0666), 0);
    const fs::path folderData = file("folder_d.3d");
    fs::create_directory(folderData);
    std::ofstream(file("folder_a.3d")) << "x";
    const PairFiles devicePartner = writePair(cleanPair(), file("device"));
    fs::remove(devicePartner.anim);
    // The link leads to a device that never reaches an end, so reading it to the end would not
    // finish. What counts is the kind of the file behind the link.
    fs::create_symlink("/dev/urandom", devicePartner.anim);
    const fs::path fifoOut = file("out.fifo");
    ASSERT_EQ(::mkfifo(fifoOut.c_str(), 0666), 0);
    const fs::path socketOut = file("out.sock");
    const bool haveSocket = makeSocketFile(socketOut);

    // The path to be named is not always the one given: info on a data file whose partner is a
    // FIFO has to name the partner.
    struct Case {
        std::string args;
        fs::path named;
    };
    std::vector<Case> cases = {
        {"info " + quoted(fifoPartner.data), fifoPartner.anim},
        {"faces " + quoted(fifoData), fifoData},
        {"info " + quoted(folderData), folderData},
        {"info " + quoted(devicePartner.data), devicePartner.anim},
        {"set " + model + " --faces all --material 1 --output " + quoted(fifoOut), fifoOut},
        {"frame " + model + " 0 --obj " + quoted(fifoOut), fifoOut},
        {"frame " + model + " 0 --obj /dev/null", "/dev/null"},
    };
    if (haveSocket)
        cases.push_back({"frame " + model + " 0 --obj " + quoted(socketOut), socketOut});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun result = run(c.args, {"", 20});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("Could not open the file: " + c.named.string() + "\n"), std::string::npos)
            << result.err;
    }
    // Still a FIFO: the refused runs have not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(fifoOut));
#endif
}

TEST_F(CliTest, OutputThatCannotBeWrittenExitsOne)
{
    // Writing to /dev/full fails with a full disk although opening it works, so only a tool that
    // checks its writes can notice.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    const PairFiles files = writePair(cleanPair(), file("model"));
    // Output this short may sit in a buffer until the end of the run. The failure then shows only
    // when the buffer is flushed, which has to happen before the exit status is settled.
    for (const std::string& args : {"faces " + quoted(files.anim) + " --format csv", "faces " + quoted(files.data),
                                    "info --json " + quoted(files.data), "info " + quoted(files.data)}) {
        SCOPED_TRACE(args);
        const CliRun result = run(args, {"/dev/full"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "polyvane-cli: could not write the output\n");
    }
}

TEST_F(CliTest, AnOutputOntoItsOwnPairIsRefused)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // A hard link is the same file under an unrelated name, so comparing paths would not tell that
    // writing it changes the pair.
    fs::create_hard_link(files.data, file("hard.3d"));
    std::vector<fs::path> outputs = {files.data, files.anim, file("hard.3d")};
#ifndef _WIN32
    // Symbolic links need administrator rights on Windows.
    fs::create_symlink(files.anim, file("soft.3d"));
    outputs.push_back(file("soft.3d"));
#endif
    const std::vector<std::uint8_t> data = readBytes(files.data);
    const std::vector<std::uint8_t> anim = readBytes(files.anim);
    const std::string model = quoted(files.data);

    for (const fs::path& output : outputs) {
        SCOPED_TRACE(output);
        // One command is given the data file and the other the animation file. Every output is
        // tried with both, so an output onto the half that was not named on the command line has
        // to be refused too.
        for (const std::string& args : {"frame " + model + " 0 --obj " + quoted(output),
                                        "set " + quoted(files.anim) + " --faces all --style 1 --output " +
                                            quoted(output)}) {
            const CliRun result = run(args);
            EXPECT_EQ(result.status, 2) << args;
            EXPECT_NE(result.err.find("names a file of the model pair"), std::string::npos) << result.err;
        }
    }
    // Compared after all the runs, since a write through either link would show up in these two
    // files.
    EXPECT_EQ(readBytes(files.data), data);
    EXPECT_EQ(readBytes(files.anim), anim);
    // In place stays the way to write the data file.
    EXPECT_EQ(run("set " + model + " --faces all --style 1").status, 0);
}

// The OBJ names its material library: one without the other is no output.
TEST_F(CliTest, FrameWhoseMaterialLibraryCannotBeWrittenLeavesTheObjAsItWas)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // The library takes the OBJ's name with .mtl, so a folder of that name blocks folder.obj. The
    // FIFO and the full device below block theirs in the same way.
    fs::create_directory(file("folder.mtl"));
    std::vector<std::string> names = {"folder"};
#ifndef _WIN32
    // Windows has no FIFOs or device files.
    ASSERT_EQ(::mkfifo(file("fifo.mtl").c_str(), 0666), 0);
    names.push_back("fifo");
    if (fs::exists("/dev/full")) {
        fs::create_symlink("/dev/full", file("full.mtl"));
        names.push_back("full");
    }
#endif
    const std::vector<std::uint8_t> oldObj = {'o', 'l', 'd', '\n'};
    for (const std::string& name : names) {
        // Both starts matter: an OBJ that was there has to keep its old bytes, and one that was
        // not must not appear.
        for (const bool objThere : {true, false}) {
            SCOPED_TRACE(name + (objThere ? ", over an OBJ" : ", new OBJ"));
            const fs::path obj = file(name + ".obj");
            if (objThere)
                std::ofstream(obj, std::ios::binary).write(reinterpret_cast<const char*>(oldObj.data()), oldObj.size());
            const CliRun result = run("frame " + quoted(files.data) + " 0 --obj " + quoted(obj));
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "Could not open the file: " + file(name + ".mtl").string() + "\n");
            EXPECT_EQ(fs::exists(obj), objThere);
            if (objThere) {
                EXPECT_EQ(readBytes(obj), oldObj);
            }
            // The next round expects no OBJ under this name; the one put there for this round
            // would make its check fail.
            fs::remove(obj);
        }
    }
    // Looks through the test's folder for temporary files that a broken-off save left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(file("")))
        EXPECT_EQ(entry.path().filename().string().find(".polyvane-save-"), std::string::npos) << entry.path();
}

TEST_F(CliTest, OutputsThatAreDanglingLinksWriteTheFilesTheyNameAndStay)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need administrator rights on Windows";
#else
    const PairFiles files = writePair(cleanPair(), file("model"));
    fs::create_directory(file("real"));
    // The targets are relative to the folder the links are in. The folder real exists, but neither
    // file in it does, so both links dangle until the tool writes through them.
    fs::create_symlink("real/edited_d.3d", file("edited_d.3d"));
    fs::create_symlink("real/frame.obj", file("frame.obj"));

    const CliRun set =
        run("set " + quoted(files.data) + " --faces all --material 5 --output " + quoted(file("edited_d.3d")));
    EXPECT_EQ(set.status, 0) << set.err;
    const CliRun frame = run("frame " + quoted(files.data) + " 0 --obj " + quoted(file("frame.obj")));
    EXPECT_EQ(frame.status, 0) << frame.err;

    for (const char* link : {"edited_d.3d", "frame.obj"}) {
        SCOPED_TRACE(link);
        // Saving by renaming a new file over the given path would replace the link itself; then it
        // would no longer be a link and real would stay empty.
        EXPECT_TRUE(fs::is_symlink(file(link)));
        EXPECT_TRUE(fs::is_regular_file(file("real") / link));
    }
    const std::vector<std::uint8_t> edited = readBytes(file("real/edited_d.3d"));
    // The size comes first, so that the index below is known to be inside. Byte 48 + 14 = 62 is
    // the material of face 0.
    ASSERT_EQ(edited.size(), readBytes(files.data).size());
    EXPECT_EQ(edited[48 + 14], 5);
    // The library is named after the path given, beside it.
    EXPECT_TRUE(fs::is_regular_file(file("frame.mtl")));
#endif
}

TEST_F(CliTest, APairTooBigForTheMemoryIsAFileErrorWhereItsFramesAreNeeded)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#elif defined(_WIN32)
    GTEST_SKIP() << "bounds the address space with setrlimit";
#else
    // 65535 frames of 65535 vertices: 17 GB, sparse on the disk.
    TestPair pair = cleanPair();
    // Written without frames, so the file is small at first; the frame count and the length are
    // set by hand below.
    pair.vertexCount = 65535;
    pair.frames.clear();
    const PairFiles files = writePair(pair, file("huge"));
    {
        // Opening for reading as well as writing keeps what the file holds, where writing alone
        // would empty it. The first two bytes are the frame count, and FF FF is 65535 in either
        // byte order.
        std::fstream anim(files.anim, std::ios::in | std::ios::out | std::ios::binary);
        anim.put(static_cast<char>(0xFF)).put(static_cast<char>(0xFF));
    }
    // A header of 4 bytes and 4 for each vertex come to 17,179,344,904 bytes. The ull keeps the
    // product from overflowing 32 bits.
    fs::resize_file(files.anim, 4 + 4ull * 65535 * 65535);

    // Writing a frame needs the frames held; info only counts them.
    constexpr std::uint64_t kLimit = 600000ull * 1024;
    // The limit is 614,400,000 bytes of address space, far below the 17 GB of frames, so holding
    // them has to fail on any machine, however much memory it has.
    const CliRun frame = run("frame " + quoted(files.data) + " 0 --obj " + quoted(file("huge.obj")),
                             {"", 0, kLimit});
    const CliRun info = run("info " + quoted(files.data), {"", 0, kLimit});
    fs::remove(files.anim);
    EXPECT_EQ(frame.status, 1);
    // Only the first line is compared; the text after it is left open.
    EXPECT_EQ(frame.err.substr(0, frame.err.find('\n') + 1),
              "Not enough memory to hold this model: " + files.anim.string() + "\n");
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Frames:         65535"), std::string::npos) << info.out;
#endif
}
