/*
 * Implements one set of low-level file operations twice, on the Windows C runtime and Win32 and on
 * POSIX calls. The pieces allow two ways of saving: create a new file in a Folder, fill it with
 * writeAllAndSync, rename it over the old name and sync the folder; or overwrite in place through
 * openForRewriting and rewriteWhole. HeldLock keeps a lock file open for as long as the lock
 * lasts, and lockIsFree probes such a file from outside. Failures come back as false or a negative
 * descriptor, without any message to the user.
 */
#include "native_files.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace native {

bool permissionRefused(int error)
{
    return error == EACCES || error == EPERM;
}

namespace {

std::size_t totalSize(std::initializer_list<ByteSpan> pieces)
{
    std::size_t size = 0;
    for (const ByteSpan& piece : pieces)
        size += piece.size;
    return size;
}

} // namespace

#ifdef _WIN32

namespace {

std::wstring widePath(const fs::path& path)
{
    return path.wstring();
}

bool writeAll(int fd, std::initializer_list<ByteSpan> pieces)
{
    for (const ByteSpan& piece : pieces) {
        const std::uint8_t* bytes = piece.data;
        std::size_t size = piece.size;
        while (size > 0) {
            // _write returns an int, so a chunk stays at 1 GiB, which that type can hold; a 3 GiB
            // piece takes at least three rounds.
            const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
            const int written = _write(fd, bytes, chunk);
            // Zero counts as failure too: with no progress the loop would not end.
            if (written <= 0)
                return false;
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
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
    // Neither creates nor truncates: a missing file gives -1, and an existing one keeps its bytes
    // until something is written.
    return _wopen(widePath(path).c_str(), _O_WRONLY | _O_BINARY);
}

int openForRewriting(const fs::path& path)
{
    // Read and write access, so that one descriptor serves both readWhole and rewriteWhole.
    return _wopen(widePath(path).c_str(), _O_RDWR | _O_BINARY);
}

int closeFd(int fd)
{
    return _close(fd);
}

bool writeAllAndSync(int fd, std::initializer_list<ByteSpan> pieces)
{
    // _commit runs only after every piece was written, so true means the data was also flushed to
    // the disk.
    return writeAll(fd, pieces) && _commit(fd) == 0;
}

bool readWhole(int fd, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // Rewinds first, so the result does not depend on where earlier reads or writes left the
    // descriptor. After a failed read, bytes holds just the part that came before it.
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

bool rewriteWhole(int fd, std::initializer_list<ByteSpan> pieces)
{
    // The length is set last, to drop what remains of a longer old file: 60 bytes written over 100
    // leave 40 old ones behind until the cut at 60.
    return _lseeki64(fd, 0, SEEK_SET) == 0 && writeAll(fd, pieces) &&
           _chsize_s(fd, static_cast<__int64>(totalSize(pieces))) == 0 && _commit(fd) == 0;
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
    // _O_EXCL makes the call fail when the name is taken, so an existing file is not opened or
    // emptied.
    return _wopen(widePath(pathOf(name)).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

bool Folder::renameOver(const std::string& from, const std::string& to) const
{
    // Write-through returns once the move has reached the disk, which leaves sync() nothing to do
    // here.
    return MoveFileExW(widePath(pathOf(from)).c_str(), widePath(pathOf(to)).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void Folder::remove(const std::string& name) const
{
    _wunlink(widePath(pathOf(name)).c_str());
}

void Folder::sync() const {}

bool isOwnFolder(const fs::path& path)
{
    // A junction or a symbolic link to a folder carries the reparse attribute and is refused, as
    // it may lead elsewhere.
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// No sharing: while the handle is open, every other open of the file fails,
// in this process too. The handle is not inherited by programs started.
bool HeldLock::create(const fs::path& folder, const std::string& name)
{
    release();
    const HANDLE handle = CreateFileW(widePath(folder / fs::u8path(name)).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // Stored only after the check: CreateFileW reports failure as INVALID_HANDLE_VALUE, while
    // held() and release() take null for "no lock".
    handle_ = handle;
    return true;
}

bool HeldLock::held() const
{
    return handle_ != nullptr;
}

void HeldLock::release()
{
    if (handle_)
        CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

bool lockIsFree(const fs::path& path)
{
    // Opens a link itself rather than its target, so that the attribute test below can see and
    // refuse it.
    const HANDLE handle = CreateFileW(widePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false; // not there, or held: a sharing violation
    BY_HANDLE_FILE_INFORMATION information{};
    const bool plainFile = GetFileInformationByHandle(handle, &information) &&
                           !(information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    CloseHandle(handle);
    return plainFile;
}

#else

namespace {

bool writeAll(int fd, std::initializer_list<ByteSpan> pieces)
{
    for (const ByteSpan& piece : pieces) {
        const std::uint8_t* bytes = piece.data;
        std::size_t size = piece.size;
        while (size > 0) {
            const ssize_t written = ::write(fd, bytes, size);
            // A signal arrived before any byte was written: nothing has advanced, so the same
            // write is repeated.
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
    }
    return true;
}

#ifdef O_PATH
// O_PATH needs no read permission on the folder, yet still serves the calls relative to it.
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

bool writeAllAndSync(int fd, std::initializer_list<ByteSpan> pieces)
{
    return writeAll(fd, pieces) && ::fsync(fd) == 0;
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

bool rewriteWhole(int fd, std::initializer_list<ByteSpan> pieces)
{
    // Same order as on Windows: overwrite from the start, cut to the new length, then flush both.
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, pieces) &&
           ::ftruncate(fd, static_cast<off_t>(totalSize(pieces))) == 0 && ::fsync(fd) == 0;
}

// Owner first: changing it may clear the set-id bits that the mode then restores.
void copyOwnership(int fd, const Stat& old)
{
    // An ordinary user may not give a file away, but may set a group they belong to; the second
    // try passes -1 to leave the owner alone.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not ours to set: the new file keeps the user's own group.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// An empty path, such as the parent of a bare file name, means the current folder. The descriptor
// pins the folder: later calls reach the same one even if its path is renamed meanwhile.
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
    // The umask still applies: with 022, 0666 becomes 0644, while 0600 stays closed to others.
    return ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                    privateToUser ? 0600 : 0666);
}

bool Folder::renameOver(const std::string& from, const std::string& to) const
{
    // Replaces the target in one step, so another process opening the name finds either the old
    // file or the new one.
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

void Folder::remove(const std::string& name) const
{
    ::unlinkat(fd_, name.c_str(), 0);
}

void Folder::sync() const
{
    // Opened anew for reading, because fsync refuses an O_PATH descriptor. Syncing the folder
    // makes a rename in it last through a crash.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isOwnFolder(const fs::path& path)
{
    Stat st{};
    // lstat looks at a link itself, so a link to a folder fails S_ISDIR even when its target
    // belongs to the user.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// flock(), not fcntl()'s record locks: those belong to the process, so that
// another open of the file in the same process would neither see the lock
// nor leave it in place when closed.
bool HeldLock::create(const fs::path& folder, const std::string& name)
{
    release();
    const Folder at(folder);
    if (!at.usable())
        return false;
    // Locked under a name of its own first, then given its name: no one
    // finds it unheld.
    const std::string making = name + ".new";
    const int fd = at.create(making, true);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !at.renameOver(making, name)) {
        ::close(fd);
        // Only reached when this call created the file, so it removes nothing that another one
        // made.
        at.remove(making);
        return false;
    }
    // The lock lives with the open descriptor, and the rename does not disturb it; fd must stay
    // open until release().
    fd_ = fd;
    return true;
}

bool HeldLock::held() const
{
    return fd_ >= 0;
}

void HeldLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Makes a second release() harmless, which create() relies on when it calls it first.
    fd_ = -1;
}

bool lockIsFree(const fs::path& path)
{
    // O_NOFOLLOW fails on a link, and O_NONBLOCK keeps a FIFO from stalling the open before
    // regularFile can turn it down.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // LOCK_NB returns at once when another open holds the lock, so a held file reads as not free
    // instead of making the caller wait.
    const bool free = regularFile(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // and with it the lock just taken
    return free;
}

#endif

} // namespace native
