#include "file_io.h"

#include "file_error.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporaryMark = ".polyvane-save-";
constexpr std::size_t kShortNameLimit = 64;
constexpr int kTemporaryAttempts = 100;

std::string uniqueText()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string text(6, ' ');
    for (char& c : text)
        c = kAlphabet[pick(rng)];
    return text;
}

// The file a path finally names, so that saving over a symbolic link
// replaces the linked file and keeps the link.
fs::path writeTarget(const std::string& path)
{
    const fs::path given = fs::u8path(path);
    std::error_code ec;
    const fs::path resolved = fs::canonical(given, ec);
    return ec ? given : resolved;
}

#ifdef _WIN32

using NativeStat = struct _stat64;

std::wstring widePath(const fs::path& path)
{
    return path.wstring();
}

bool regularFile(int fd)
{
    NativeStat st{};
    return _fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
}

// Writes all of size bytes to fd, then to the disk; false when any of it failed.
bool writeAllAndSync(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
        const int written = _write(fd, bytes, chunk);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return _commit(fd) == 0;
}

// The folder of a save, addressed by path: Windows has no handle-relative calls.
class Folder {
public:
    explicit Folder(const fs::path& path) : path_(path.empty() ? fs::path(".") : path) {}
    bool usable() const { return true; }
    int create(const std::string& name) const
    {
        return _wopen(widePath(path_ / fs::u8path(name)).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                      _S_IREAD | _S_IWRITE);
    }
    bool renameOver(const std::string& from, const std::string& to) const
    {
        return MoveFileExW(widePath(path_ / fs::u8path(from)).c_str(), widePath(path_ / fs::u8path(to)).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    void remove(const std::string& name) const { _wunlink(widePath(path_ / fs::u8path(name)).c_str()); }
    void sync() const {}

private:
    fs::path path_;
};

int openExistingForWriting(const fs::path& target)
{
    return _wopen(widePath(target).c_str(), _O_WRONLY | _O_BINARY);
}

int openForWritingInPlace(const fs::path& target)
{
    return _wopen(widePath(target).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}

bool statPath(const fs::path& target, NativeStat& st)
{
    return _wstat64(widePath(target).c_str(), &st) == 0;
}

bool isRegular(const NativeStat& st)
{
    return (st.st_mode & _S_IFMT) == _S_IFREG;
}

// Windows keeps no POSIX owner, group or mode to carry over; a read-only
// file is refused before this.
void copyOwnership(int, const NativeStat&) {}

int closeFd(int fd)
{
    return _close(fd);
}

#else

using NativeStat = struct stat;

bool regularFile(int fd)
{
    NativeStat st{};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Writes all of size bytes to fd, then to the disk; false when any of it failed.
bool writeAllAndSync(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The folder of a save, held open: names inside it are given on their own,
// so a temporary's name never makes a path longer than the file's.
class Folder {
public:
    explicit Folder(const fs::path& path) : fd_(::open(path.empty() ? "." : path.c_str(), kFolderFlags)) {}
    ~Folder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool usable() const { return fd_ >= 0; }
    int create(const std::string& name) const
    {
        return ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    }
    bool renameOver(const std::string& from, const std::string& to) const
    {
        return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
    }
    void remove(const std::string& name) const { ::unlinkat(fd_, name.c_str(), 0); }
    // Makes the rename itself last; a folder that cannot be synced is no failure.
    void sync() const
    {
        const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

private:
    int fd_;
};

// Non-blocking, so a FIFO with a reader, or a device, cannot hold the open.
int openExistingForWriting(const fs::path& target)
{
    return ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int openForWritingInPlace(const fs::path& target)
{
    return ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

bool statPath(const fs::path& target, NativeStat& st)
{
    return ::stat(target.c_str(), &st) == 0;
}

bool isRegular(const NativeStat& st)
{
    return S_ISREG(st.st_mode);
}

// Owner first: changing it may clear the set-id bits that the mode then restores.
void copyOwnership(int fd, const NativeStat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not ours to set: the new file keeps the user's own group.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

int closeFd(int fd)
{
    return ::close(fd);
}

#endif

bool permissionRefused(int error)
{
    return error == EACCES || error == EPERM;
}

SaveResult writeInPlace(const fs::path& target, const std::uint8_t* bytes, std::size_t size)
{
    const int fd = openForWritingInPlace(target);
    if (fd < 0)
        return {ErrOpenFailed, SaveRoute::InPlace};
    if (!regularFile(fd)) {
        closeFd(fd);
        return {ErrOpenFailed, SaveRoute::InPlace};
    }
    const bool written = writeAllAndSync(fd, bytes, size);
    if (closeFd(fd) != 0 || !written)
        return {ErrWriteFailed, SaveRoute::InPlace};
    return {-1, SaveRoute::InPlace};
}

} // namespace

std::FILE* openRegularFile(const std::string& path, const char* mode)
{
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* file = _wfopen(fs::u8path(path).c_str(), wideMode.c_str());
    if (file && !regularFile(_fileno(file))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
#else
    const int access = std::char_traits<char>::find(mode, std::char_traits<char>::length(mode), '+') ? O_RDWR : O_RDONLY;
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    // The check was made on what was opened, so nothing can be swapped in between.
    if (!regularFile(fd) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, mode);
    if (!file)
        ::close(fd);
    return file;
#endif
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes)
{
    std::FILE* file = openRegularFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while (text.size() <= maxBytes &&
           (got = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes + 1 - text.size()), file)) > 0)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0 || text.size() > maxBytes;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return text;
}

std::string temporaryNameFor(const std::string& name, const std::string& unique)
{
    const std::string suffix = kTemporaryMark + unique;
    const std::size_t limit = std::max(name.size(), kShortNameLimit);
    std::size_t keep = suffix.size() >= limit ? 0 : std::min(name.size(), limit - suffix.size());
    // Never split a UTF-8 character.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep) + suffix;
}

SaveResult saveFileBytes(const std::string& path, const std::uint8_t* bytes, std::size_t size)
{
    const fs::path target = writeTarget(path);

    // An existing target must be a regular file the user may open for
    // writing, as a plain write would need; it is not changed by the test.
    NativeStat old{};
    const bool exists = statPath(target, old);
    if (exists) {
        if (!isRegular(old))
            return {ErrOpenFailed, SaveRoute::Replaced};
        const int probe = openExistingForWriting(target);
        if (probe < 0)
            return {ErrOpenFailed, SaveRoute::Replaced};
        const bool regular = regularFile(probe);
        closeFd(probe);
        if (!regular)
            return {ErrOpenFailed, SaveRoute::Replaced};
    } else if (errno != ENOENT) {
        return {ErrOpenFailed, SaveRoute::Replaced};
    }

    const std::string name = target.filename().u8string();
    const Folder folder(target.parent_path());
    if (!folder.usable())
        return writeInPlace(target, bytes, size);
    std::string temporary;
    int fd = -1;
    // A clash with a leftover or a concurrent save only means another name.
    for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
        temporary = temporaryNameFor(name, uniqueText());
        fd = folder.create(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return permissionRefused(errno) ? writeInPlace(target, bytes, size) : SaveResult{ErrOpenFailed, SaveRoute::Replaced};

    if (exists)
        copyOwnership(fd, old);
    bool written = writeAllAndSync(fd, bytes, size);
    written = closeFd(fd) == 0 && written;
    if (!written || !folder.renameOver(temporary, name)) {
        folder.remove(temporary);
        return {ErrWriteFailed, SaveRoute::Replaced};
    }
    folder.sync();
    return {-1, SaveRoute::Replaced};
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return fs::equivalent(fs::u8path(a), fs::u8path(b), ec) && !ec;
}

void setBinaryMode(std::FILE* file)
{
#ifdef _WIN32
    std::fflush(file);
    _setmode(_fileno(file), _O_BINARY);
#else
    (void)file;
#endif
}
