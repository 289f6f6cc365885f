#include "native_files.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace native {

bool permissionRefused(int error)
{
    return error == EACCES || error == EPERM;
}

#ifdef _WIN32

namespace {

std::wstring widePath(const fs::path& path)
{
    return path.wstring();
}

bool writeAll(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
        const int written = _write(fd, bytes, chunk);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool statPath(const fs::path& path, Stat& st)
{
    return _wstat64(widePath(path).c_str(), &st) == 0;
}

bool isRegular(const Stat& st)
{
    return (st.st_mode & _S_IFMT) == _S_IFREG;
}

bool regularFile(int fd)
{
    Stat st{};
    return _fstat64(fd, &st) == 0 && isRegular(st);
}

int openExistingForWriting(const fs::path& path)
{
    return _wopen(widePath(path).c_str(), _O_WRONLY | _O_BINARY);
}

int openForRewriting(const fs::path& path)
{
    return _wopen(widePath(path).c_str(), _O_RDWR | _O_BINARY);
}

int closeFd(int fd)
{
    return _close(fd);
}

bool writeAllAndSync(int fd, const std::uint8_t* bytes, std::size_t size)
{
    return writeAll(fd, bytes, size) && _commit(fd) == 0;
}

bool readWhole(int fd, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    if (_lseeki64(fd, 0, SEEK_SET) != 0)
        return false;
    std::uint8_t buffer[65536];
    for (;;) {
        const int got = _read(fd, buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

bool rewriteWhole(int fd, const std::uint8_t* bytes, std::size_t size)
{
    return _lseeki64(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes, size) &&
           _chsize_s(fd, static_cast<__int64>(size)) == 0 && _commit(fd) == 0;
}

// Windows keeps no POSIX owner, group or mode to carry over; a read-only
// file is refused before this.
void copyOwnership(int, const Stat&) {}

// Addressed by path: Windows has no handle-relative calls.
Folder::Folder(const fs::path& path) : path_(path.empty() ? fs::path(".") : path) {}

Folder::~Folder() = default;

bool Folder::usable() const
{
    return true;
}

// Windows' temporary folder is the user's own: every new file is private.
int Folder::create(const std::string& name, bool) const
{
    return _wopen(widePath(pathOf(name)).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

bool Folder::renameOver(const std::string& from, const std::string& to) const
{
    return MoveFileExW(widePath(pathOf(from)).c_str(), widePath(pathOf(to)).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void Folder::remove(const std::string& name) const
{
    _wunlink(widePath(pathOf(name)).c_str());
}

void Folder::sync() const {}

#else

namespace {

bool writeAll(int fd, const std::uint8_t* bytes, std::size_t size)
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
    return true;
}

#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

} // namespace

bool statPath(const fs::path& path, Stat& st)
{
    return ::stat(path.c_str(), &st) == 0;
}

bool isRegular(const Stat& st)
{
    return S_ISREG(st.st_mode);
}

bool regularFile(int fd)
{
    Stat st{};
    return ::fstat(fd, &st) == 0 && isRegular(st);
}

// Non-blocking, so a FIFO with a reader, or a device, cannot hold the open.
int openExistingForWriting(const fs::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int openForRewriting(const fs::path& path)
{
    return ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int closeFd(int fd)
{
    return ::close(fd);
}

bool writeAllAndSync(int fd, const std::uint8_t* bytes, std::size_t size)
{
    return writeAll(fd, bytes, size) && ::fsync(fd) == 0;
}

bool readWhole(int fd, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

bool rewriteWhole(int fd, const std::uint8_t* bytes, std::size_t size)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes, size) &&
           ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
}

// Owner first: changing it may clear the set-id bits that the mode then restores.
void copyOwnership(int fd, const Stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not ours to set: the new file keeps the user's own group.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

Folder::Folder(const fs::path& path)
    : path_(path.empty() ? fs::path(".") : path), fd_(::open(path_.c_str(), kFolderFlags))
{
}

Folder::~Folder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Folder::usable() const
{
    return fd_ >= 0;
}

int Folder::create(const std::string& name, bool privateToUser) const
{
    return ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                    privateToUser ? 0600 : 0666);
}

bool Folder::renameOver(const std::string& from, const std::string& to) const
{
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

void Folder::remove(const std::string& name) const
{
    ::unlinkat(fd_, name.c_str(), 0);
}

void Folder::sync() const
{
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

} // namespace native
