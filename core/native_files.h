#pragma once
// The operating system's file calls that saving is made of, on descriptors.
// Only the save code uses these; everyone else goes through file_io.h.

#include "file_io.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace native {

#ifdef _WIN32
using Stat = struct _stat64;
#else
using Stat = struct stat;
#endif

// False with errno set when nothing could be found at path (through links).
bool statPath(const std::filesystem::path& path, Stat& st);
bool isRegular(const Stat& st);
// True when the open descriptor is a regular file.
bool regularFile(int fd);

// Opens an existing file for writing without waiting on what it is (a FIFO
// with a reader, a device); nothing is changed by the open.
int openExistingForWriting(const std::filesystem::path& path);
// Opens an existing file to read and then rewrite it in place.
int openForRewriting(const std::filesystem::path& path);
int closeFd(int fd);

// Writes all of the pieces, one after the other, at the descriptor's
// position, then to the disk; false when any of it failed.
bool writeAllAndSync(int fd, std::initializer_list<ByteSpan> pieces);
// Reads the whole file from its start.
bool readWhole(int fd, std::vector<std::uint8_t>& bytes);
// Makes the pieces, one after the other, the whole content of the open
// file, on the disk.
bool rewriteWhole(int fd, std::initializer_list<ByteSpan> pieces);

// Gives a new file the owner, group and mode of the one it replaces, where
// the user may set them.
void copyOwnership(int fd, const Stat& old);
bool permissionRefused(int error);

// True when path is a folder itself, not a link to one (on Windows not a
// reparse point), and, on POSIX systems, the user's own.
bool isOwnFolder(const std::filesystem::path& path);

// A lock file that tells that its folder is in use: held from the moment it
// is made until it is released or its process ends, however that ends (the
// system lets go of a dead process's files). POSIX: a flock() lock on the
// descriptor; Windows: the file kept open without sharing.
class HeldLock {
public:
    HeldLock() = default;
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // Makes the file name in folder (a folder of one's own, without it),
    // held before anyone can find it under that name; false when it cannot
    // be made.
    bool create(const std::filesystem::path& folder, const std::string& name);
    bool held() const;
    void release();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// True when the lock file at path is there, a regular file itself (not a
// link), and no one holds it: not this process either, through another
// HeldLock.
bool lockIsFree(const std::filesystem::path& path);

// The folder of a save. Names inside it are given on their own, so a
// temporary's name never makes a path longer than the file's.
class Folder {
public:
    explicit Folder(const std::filesystem::path& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool usable() const;
    // A new file of that name, or -1 with errno set (EEXIST when it is taken).
    // A private one only the user may read.
    int create(const std::string& name, bool privateToUser = false) const;
    bool renameOver(const std::string& from, const std::string& to) const;
    void remove(const std::string& name) const;
    // Makes renames in it last; a folder that cannot be synced is no failure.
    void sync() const;
    std::filesystem::path pathOf(const std::string& name) const { return path_ / std::filesystem::u8path(name); }

private:
    std::filesystem::path path_;
#ifndef _WIN32
    int fd_ = -1;
#endif
};

} // namespace native
