/*
 * Opens, reads, compares and positions files with one behaviour on Windows and POSIX. Paths arrive
 * as UTF-8 and are widened on Windows. Reading a whole file goes through openRegularFile, so it
 * refuses the same things. sameFile asks the file system first and falls back to comparing
 * resolved path texts, which also works for files that do not exist yet.
 */
#include "file_io.h"

#include "native_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// The check that openRegularFile makes on what it opened.
using native::regularFile;

namespace {

// A path as the system finds it: absolute, "." and ".." and the links of the
// part that exists resolved.
fs::path comparablePath(const std::string& path)
{
    std::error_code ec;
    const fs::path given = fs::u8path(path);
    fs::path resolved = fs::weakly_canonical(given, ec);
    // absolute() resets ec, so the return below judges this second attempt; if that fails too, the
    // path is only tidied as text.
    if (ec)
        resolved = fs::absolute(given, ec).lexically_normal();
    return ec ? given.lexically_normal() : resolved;
}

bool samePathText(const fs::path& a, const fs::path& b)
{
#ifdef _WIN32
    // As the file system matches names: ordinal, without regard to case.
    const std::wstring& wa = a.native();
    const std::wstring& wb = b.native();
    return CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_EQUAL;
#else
    return a.native() == b.native();
#endif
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
    // A '+' in the mode asks for writing as well. O_CREAT is not passed, so a missing file is an
    // error and is not created.
    const int access = std::char_traits<char>::find(mode, std::char_traits<char>::length(mode), '+') ? O_RDWR : O_RDONLY;
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer. The flag is cleared
    // again once the file proves regular.
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    // The check was made on what was opened, so nothing can be swapped in between.
    if (!regularFile(fd) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    // From here the stream owns fd and fclose closes it; only when fdopen fails must fd be closed
    // by hand.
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
    // Reading one byte past the limit tells a file of exactly maxBytes from a longer one: with a
    // limit of 10, a 10-byte file passes and an 11th byte fails it.
    while (text.size() <= maxBytes &&
           (got = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes + 1 - text.size()), file)) > 0)
        text.append(buffer, got);
    // Must be asked before fclose, since the stream's error state goes with it.
    const bool failed = std::ferror(file) != 0 || text.size() > maxBytes;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return text;
}

bool sameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    // Catches hard links and other spellings of an existing file; an error, as for a missing file,
    // leaves the answer to the path texts.
    if (fs::equivalent(fs::u8path(a), fs::u8path(b), ec) && !ec)
        return true;
    return samePathText(comparablePath(a), comparablePath(b));
}

bool seekFromHere(std::FILE* file, std::int64_t offset)
{
#ifdef _WIN32
    return _fseeki64(file, offset, SEEK_CUR) == 0;
#else
    return ::fseeko(file, static_cast<off_t>(offset), SEEK_CUR) == 0;
#endif
}

void setBinaryMode(std::FILE* file)
{
#ifdef _WIN32
    // Text written so far goes out under the old mode before the switch.
    std::fflush(file);
    _setmode(_fileno(file), _O_BINARY);
#else
    (void)file;
#endif
}
