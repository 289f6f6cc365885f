/*
 * Keeps a short list of models without repeats, newest first. Both the constructor and later
 * callers insert through add, which drops the older entry of the same model and trims the end;
 * only the constructor checks isWhole. Paths are compared as exact text, so entries should come
 * from recordedPair or recordedPackageMesh, which make them absolute.
 */
#include "recent_files.h"

#include "no_case.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An absolute path stays as it was given, separators and all.
std::string absolutePath(const std::string& path)
{
    const fs::path given = fs::u8path(path);
    if (given.is_absolute())
        return path;
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    // Normalised as text only, without resolving links: "../m/a.3d" from "/home/u" becomes
    // "/home/m/a.3d". If the current folder cannot be read, the path stays relative.
    return ec ? path : (here / given).lexically_normal().u8string();
}

void appendShown(std::string& label, const std::string& text)
{
    for (char c : text) {
        if (c == '&')
            label += '&';
        label += c;
    }
}

} // namespace

bool RecentEntry::isWhole() const
{
    const bool pair = !dataPath.empty() && !animPath.empty();
    const bool mesh = !packagePath.empty() && !meshName.empty();
    const bool anyPair = !dataPath.empty() || !animPath.empty();
    const bool anyMesh = !packagePath.empty() || !meshName.empty();
    // A stray field spoils an entry: both pair paths plus a mesh name make pair and anyMesh true,
    // so the result is false.
    return pair ? !anyMesh : mesh && !anyPair;
}

bool RecentEntry::sameModel(const RecentEntry& other) const
{
    if (isPackageMesh() != other.isPackageMesh())
        return false;
    if (isPackageMesh())
        return packagePath == other.packagePath && equalsNoCase(meshName, other.meshName);
    // The animation path is not compared, so the same data file with another partner replaces the
    // older entry.
    return dataPath == other.dataPath;
}

RecentEntry recordedPair(const std::string& dataPath, const std::string& animPath)
{
    return {absolutePath(dataPath), absolutePath(animPath), {}, {}};
}

RecentEntry recordedPackageMesh(const std::string& packagePath, const std::string& meshName)
{
    return {{}, {}, absolutePath(packagePath), meshName};
}

RecentFiles::RecentFiles(const std::vector<RecentEntry>& entries)
{
    // Oldest first, so each add puts the newer one in front again.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->isWhole())
            add(*entry);
}

void RecentFiles::add(const RecentEntry& entry)
{
    // Erasing before inserting lets a model already in a full list move to the front without
    // pushing another out.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const RecentEntry& held) { return held.sameModel(entry); }),
                   entries_.end());
    entries_.insert(entries_.begin(), entry);
    if (entries_.size() > kMaxEntries)
        entries_.resize(kMaxEntries);
}

void RecentFiles::remove(std::size_t index)
{
    if (index < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string recentMenuLabel(std::size_t index, const RecentEntry& entry)
{
    // Index 0 with "a&b.3d" gives "&1 a&&b.3d"; only the first "&" marks a shortcut key.
    std::string label = "&" + std::to_string(index + 1) + " ";
    if (!entry.isPackageMesh()) {
        appendShown(label, entry.dataPath);
        return label;
    }
    appendShown(label, entry.packagePath);
    label += ": ";
    appendShown(label, entry.meshName);
    return label;
}
