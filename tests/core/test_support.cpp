/*
 * Gives the core tests their scripted user interface, scratch folders, mounts, child processes and
 * model bytes. ScriptedUi logs calls and takes its answers from queues the test fills beforehand.
 * Folders and mounts are undone by their destructors, so the order of declaration in a test
 * matters. A mount or child process that the system refuses is reported as text rather than
 * thrown, so a test can skip itself. Generated pairs depend only on their arguments, which keeps
 * them repeatable.
 */
#include "test_support.h"

#include "model_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Answers are used up from the front. An empty queue fails the test but still returns whenEmpty,
// so the code under test can run on to its end; the callers pass a value that means cancel or no.
template <typename T>
T takeScripted(std::deque<T>& script, const char* call, T whenEmpty)
{
    if (script.empty()) {
        ADD_FAILURE() << call << " was called but not scripted";
        return whenEmpty;
    }
    T value = script.front();
    script.pop_front();
    return value;
}

#ifdef __linux__
// chattr +i / -i.
std::string setImmutable(const fs::path& path, bool on)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return std::strerror(errno);
    int flags = 0;
    std::string error;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        // Turned into text at once, since the close below may overwrite errno.
        error = std::strerror(errno);
    } else {
        // Starts from the flags just read, so the file's other attributes survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = std::strerror(errno);
    }
    ::close(fd);
    return error;
}
#endif

} // namespace

std::optional<std::string> ScriptedUi::chooseOpenPath()
{
    // Logged before the answer is taken, so even an unscripted call appears in calls.
    calls.push_back("chooseOpenPath");
    return takeScripted(openPaths, "chooseOpenPath", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::chooseSavePath()
{
    calls.push_back("chooseSavePath");
    return takeScripted(savePaths, "chooseSavePath", std::optional<std::string>());
}

SaveAnswer ScriptedUi::askSaveChanges()
{
    calls.push_back("askSaveChanges");
    return takeScripted(answers, "askSaveChanges", SaveAnswer::Cancel);
}

bool ScriptedUi::confirmReplace(const std::string& path)
{
    calls.push_back("confirmReplace: " + path);
    return takeScripted(replaceAnswers, "confirmReplace", false);
}

void ScriptedUi::showFileError(const std::string& text, const std::string& path)
{
    calls.push_back("showFileError: " + text);
    // Kept out of the logged text, so calls can be compared without the random folder name.
    errorPaths.push_back(path);
}

void ScriptedUi::setTitle(const std::string& title)
{
    calls.push_back("setTitle: " + title);
}

void ScriptedUi::refreshFaceList()
{
    calls.push_back("refreshFaceList");
}

void ScriptedUi::stopPlayback()
{
    calls.push_back("stopPlayback");
}


std::vector<std::string> ScriptedUi::takeCalls()
{
    std::vector<std::string> taken;
    // The swap hands over the log and leaves calls empty for the next take.
    taken.swap(calls);
    return taken;
}

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 rng(seed());
    // create_directory returns false for a folder that already exists; another name is then drawn,
    // so the folder is always new and empty.
    do
        path_ = fs::temp_directory_path() / ("polyvane-core-test-" + std::to_string(rng()));
    while (!fs::create_directory(path_));
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which in a destructor would end the
    // program.
    fs::remove_all(path_, ec);
}

ScratchMount::ScratchMount(const fs::path& where, const std::string& options) : path_(where)
{
    // Made even where mounting fails, because lock() can then still work on the plain folder.
    fs::create_directories(path_);
#ifdef __linux__
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_)
        mountError_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
#else
    (void)options;
    mountError_ = "mounting a tmpfs needs Linux";
#endif
}

// Has to run before the enclosing TempDir is removed, as immutable files cannot be deleted.
// Declaring the mount after its TempDir ensures this, since locals are destroyed in reverse order.
ScratchMount::~ScratchMount()
{
#ifdef __linux__
    // Holds just the paths whose attribute was really set, so a lock() that stopped halfway is
    // undone too.
    for (auto it = immutable_.rbegin(); it != immutable_.rend(); ++it)
        setImmutable(*it, false);
    // Detached, so that a stream the test still holds cannot keep it mounted.
    if (mounted_)
        ::umount2(path_.c_str(), MNT_DETACH);
#endif
}

std::string ScratchMount::lock()
{
#ifdef __linux__
    if (mounted_) {
        if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0)
            return {};
        return std::string("remounting read-only failed: ") + std::strerror(errno);
    }
    // Gathered before anything is locked. Only direct entries are taken, not what lies inside
    // subfolders.
    std::vector<fs::path> targets;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
        targets.push_back(entry.path());
    // An immutable file keeps its content, but only an immutable folder stops files being created,
    // renamed or removed in it.
    targets.push_back(path_);
    for (const fs::path& target : targets) {
        const std::string error = setImmutable(target, true);
        // Paths locked so far stay recorded for the destructor. The text joins both reasons, as
        // the attribute is tried only when there is no mount.
        if (!error.empty())
            return mountError_ + "; setting the immutable attribute failed: " + error;
        immutable_.push_back(target);
    }
    return {};
#else
    return mountError_;
#endif
}

BindMount::BindMount(const fs::path& source, const fs::path& target) : target_(target)
{
#ifdef __linux__
    // Source and target must both exist and be of the same kind, here file over file.
    if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        error_ = std::string("a bind mount failed: ") + std::strerror(errno);
#else
    (void)source;
    error_ = "bind mounts need Linux";
#endif
}

BindMount::~BindMount()
{
#ifdef __linux__
    // An empty error_ doubles as the sign that the mount was made.
    if (error_.empty())
        ::umount2(target_.c_str(), MNT_DETACH);
#endif
}

int runInChild(const std::function<bool()>& prepare, const std::function<int()>& body, std::string& whyNot)
{
#ifdef __linux__
    // The child works on a copy of memory: what body changes there, test failures recorded
    // included, does not reach the parent. Only the exit status comes back.
    const pid_t child = ::fork();
    if (child < 0) {
        whyNot = std::string("fork failed: ") + std::strerror(errno);
        return -1;
    }
    // _exit skips the exit handlers and buffered output inherited from the parent. The mask keeps
    // results within 0 to 127 (200 would become 72), which leaves 255 free to mean that prepare
    // failed.
    if (child == 0)
        ::_exit(prepare() ? body() & 0x7F : 255);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tested first, because an exit status exists only after a normal exit. A child ended by
    // signal 9 gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    if (WEXITSTATUS(status) == 255) {
        whyNot = "the child process could not be prepared";
        return -1;
    }
    return WEXITSTATUS(status);
#else
    (void)prepare;
    (void)body;
    whyNot = "needs fork";
    return -1;
#endif
}

int runUnprivileged(const std::function<int()>& body, std::string& whyNot)
{
#ifdef __linux__
    // Without root, body runs in this process, so its result is not masked and its changes to
    // memory stay.
    if (::geteuid() != 0)
        return body();
    const uid_t nobody = 65534;
    // The group goes first: once the user is no longer root, the process may not change its group.
    return runInChild([nobody] { return ::setgid(nobody) == 0 && ::setuid(nobody) == 0; }, body, whyNot);
#else
    (void)whyNot;
    return body();
#endif
}

PairBytes makePair(std::uint16_t faces, std::uint16_t vertices, std::uint16_t frames, unsigned seed,
                   AnimLayout layout)
{
    // The same seed and sizes give the same bytes. An extra draw anywhere would shift the values
    // after it.
    std::mt19937 rng(seed);
    auto randomByte = [&rng] { return static_cast<std::uint8_t>(rng()); };

    PairBytes pair;
    // 48 header bytes and 16 for each triangle: 2 faces make 80 bytes. Everything is filled at
    // random first, then the counts and indices are written over it.
    pair.data.resize(48 + 16 * static_cast<std::size_t>(faces));
    for (std::uint8_t& b : pair.data)
        b = randomByte();
    putU16(pair.data, 0, faces);
    putU16(pair.data, 2, vertices);
    // The three indices take the first 6 bytes of a triangle: corner 2 of triangle 1 is at 48 + 16
    // + 4 = 68. Without vertices the index is 0, which avoids a remainder by zero.
    for (std::size_t t = 0; t < faces; ++t)
        for (std::size_t corner = 0; corner < 3; ++corner)
            putU16(pair.data, 48 + 16 * t + 2 * corner,
                   static_cast<std::uint16_t>(vertices == 0 ? 0 : rng() % vertices));

    const std::size_t frameSize = vertexSize(layout) * vertices;
    // The 4 bytes in front hold the frame count and the size of one frame, 16 bits each.
    pair.anim.resize(4 + frameSize * frames);
    for (std::uint8_t& b : pair.anim)
        b = randomByte();
    putU16(pair.anim, 0, frames);
    putU16(pair.anim, 2, static_cast<std::uint16_t>(frameSize));
    // A 16-bit file's pad words are 0, as in real files.
    for (std::size_t at = 4 + 6; layout == AnimLayout::Int16 && at < pair.anim.size(); at += kInt16VertexSize)
        putU16(pair.anim, at, 0);
    return pair;
}

void putU16(Bytes& bytes, std::size_t offset, std::uint16_t value)
{
    // Low byte first: 0x1234 is stored as 34 12. at() throws on an offset outside the buffer
    // instead of writing there.
    bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed ASSERT returns from this function only; the test is marked as failed, but its
    // caller goes on.
    ASSERT_TRUE(out.good()) << "could not write " << path;
}

// A file that cannot be opened gives empty bytes, just like an empty file.
Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PairFiles writePair(const fs::path& folder, const std::string& base, const PairBytes& pair)
{
    PairFiles files{(folder / (base + "_d.3d")).string(), (folder / (base + "_a.3d")).string()};
    writeBytes(files.data, pair.data);
    writeBytes(files.anim, pair.anim);
    return files;
}

void openScripted(ModelStore& store, ScriptedUi& ui, const std::string& picked)
{
    // Added at the back, so an answer still waiting in openPaths would be used before this one.
    ui.openPaths.push_back(picked);
    openPair(store, ui);
}

std::vector<std::size_t> differingOffsets(const Bytes& a, const Bytes& b)
{
    std::vector<std::size_t> offsets;
    // The length checks come first, so neither vector is read past its end. {1, 2, 3} against {1,
    // 9} gives offsets 1 and 2.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets.push_back(i);
    return offsets;
}
