#pragma once
// The few file operations that differ between operating systems.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Opens an existing regular file for a UTF-8 path: mode "rb" reads, "r+b"
// reads and writes. Anything else at the path (a folder, FIFO, socket or
// device) is refused at once with nullptr; nothing waits on it.
std::FILE* openRegularFile(const std::string& path, const char* mode);

// The whole content of the regular file at path, opened as openRegularFile
// opens it; none when it cannot be read or holds more than maxBytes (no more
// than maxBytes + 1 are read).
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes);

// How a save reached the disk.
enum class SaveRoute {
    Replaced, // a temporary beside the file, renamed over it once whole
    InPlace,  // no temporary could be made beside it: the file itself was rewritten,
              // its old content kept in the temporary folder until the new was whole
};

// What came of a save; the route is for tests, a user is told nothing of it.
struct SaveResult {
    int error = -1;        // a FileError code, or -1 when the bytes are on the disk
    std::size_t file = 0;  // which file of the save the error is about
    SaveRoute route = SaveRoute::Replaced; // InPlace when any file went in place
    std::string keptCopy;  // where a file's old content was left when it could not be put back
};

// Makes bytes the whole content of the regular file at path, creating it if
// need be; through a symbolic link its target is written (created, when the
// link dangles) and the link kept. The old content stays whole until the new
// is: where no temporary can be made beside the file, a copy of it is kept in
// the user's temporary folder while it is rewritten and put back when that
// fails, and without such a copy nothing is written (ErrNoSafeCopy). A path
// that names something other than a regular file, or a file the user may not
// write, is refused (ErrOpenFailed) before anything is written. The owner,
// group and permission bits of a replaced file are kept where the user may
// set them; a hard link to it goes on naming the old content.
SaveResult saveFileBytes(const std::string& path, const std::uint8_t* bytes, std::size_t size);

// Bytes held elsewhere.
struct ByteSpan {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// One file of a save that writes several.
struct FileBytes {
    std::string path;
    const std::uint8_t* bytes;
    std::size_t size;
    // The rest of the file, written after bytes: a stretch of a buffer held
    // apart from them (frames as a package file holds them), never copied
    // next to them first.
    ByteSpan tail{};
};

// Saves every file as saveFileBytes does, all or none: each is written whole
// beside its target first, and only then are they put in place; when one of
// them cannot be, those already put in place get their old content back.
SaveResult saveFilesTogether(const std::vector<FileBytes>& files);

// The temporary's name for a file named name: recognisably ours and the
// file's, and no longer than max(name's length, 64) bytes, so it fits
// wherever the name fits. unique makes it one no one else has.
std::string temporaryNameFor(const std::string& name, const std::string& unique);

// True when both paths name the same file: the same existing file through
// symbolic or hard links, or, existing or not, the same path once made
// absolute, with its links resolved as far as they exist, and compared
// without regard to letter case where the system matches names that way
// (Windows). An empty path names no file.
bool sameFile(const std::string& a, const std::string& b);

// Moves a stream's position by offset bytes from where it is, past 2 GB too;
// false when the stream refused.
bool seekFromHere(std::FILE* file, std::int64_t offset);

// Makes an open stream write "\n" as it stands (Windows would write CRLF).
void setBinaryMode(std::FILE* file);
