#pragma once
// The folders a package file's mesh is extracted into while the editor holds
// it: in the temporary folder, named "polyvane-package-…", each with a lock
// file that its editor holds while it runs. An editor that is killed leaves
// its folder behind with a lock no one holds; the next editor removes it.

#include "native_files.h"

#include <cstddef>
#include <filesystem>
#include <string>

extern const char* const kWorkFolderPrefix; // "polyvane-package-"
extern const char* const kWorkFolderLock;   // "polyvane-work.lock"

// Where work folders are made: the system's temporary folder; empty when it has none.
std::filesystem::path workFolderBase();

class WorkFolder {
public:
    WorkFolder() = default;
    ~WorkFolder() { remove(); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // A new work folder below base, its lock held; false when none could be made.
    bool create(const std::filesystem::path& base);
    bool active() const { return !path_.empty(); }
    // UTF-8; empty while not active.
    const std::string& path() const { return path_; }
    // Lets go of the lock and removes the folder with all it holds.
    void remove();

private:
    std::string path_;
    native::HeldLock lock_;
};

// Removes every work folder below base whose lock file no one holds: its
// editor is gone. Left alone: a folder held by a running editor (another
// instance, or this one), one without a lock file (being made, or made by
// something else), and one that is a link or, on POSIX systems, another
// user's. Returns how many went.
std::size_t removeStaleWorkFolders(const std::filesystem::path& base);
