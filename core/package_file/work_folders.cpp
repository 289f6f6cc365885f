#include "work_folders.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

const char* const kWorkFolderPrefix = "polyvane-package-";
const char* const kWorkFolderLock = "polyvane-work.lock";

namespace {

// Removes the folder with everything in it, its lock file last: a folder
// that cannot be emptied (on Windows, while another program has a file of it
// open) keeps its lock file, which no one holds then, and the next clean-up
// tries again. The lock is released between the two steps.
void removeLockedFolder(const fs::path& folder, native::HeldLock* lock)
{
    std::error_code ec;
    std::vector<fs::path> contents;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (entry->path().filename() != kWorkFolderLock)
            contents.push_back(entry->path());
    bool emptied = !ec;
    for (const fs::path& path : contents) {
        fs::remove_all(path, ec);
        emptied = emptied && !ec;
    }
    if (lock)
        lock->release(); // Windows removes no file that is open
    if (emptied)
        fs::remove_all(folder, ec);
}

} // namespace

fs::path workFolderBase()
{
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    return ec ? fs::path() : base;
}

bool WorkFolder::create(const fs::path& base)
{
    remove();
    if (base.empty())
        return false;
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code ec;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path folder =
            base / (kWorkFolderPrefix + std::to_string(stamp) + "-" + std::to_string(counter++));
        if (!fs::create_directory(folder, ec))
            continue;
        if (!lock_.create(folder, kWorkFolderLock)) {
            fs::remove_all(folder, ec);
            return false;
        }
        path_ = folder.u8string();
        return true;
    }
    return false;
}

void WorkFolder::remove()
{
    if (path_.empty())
        return;
    removeLockedFolder(fs::u8path(path_), &lock_);
    path_.clear();
}

std::size_t removeStaleWorkFolders(const fs::path& base)
{
    if (base.empty())
        return 0;
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator entry(base, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& folder = entry->path();
        if (folder.filename().u8string().rfind(kWorkFolderPrefix, 0) != 0 || !native::isOwnFolder(folder))
            continue;
        if (native::lockIsFree(folder / kWorkFolderLock))
            stale.push_back(folder);
    }
    std::size_t removed = 0;
    for (const fs::path& folder : stale) {
        removeLockedFolder(folder, nullptr);
        removed += fs::exists(folder, ec) ? 0 : 1;
    }
    return removed;
}
