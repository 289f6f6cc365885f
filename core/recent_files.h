#pragma once
// File > Recent Files: the last models opened or saved, newest first. A
// model is a pair of files, or a mesh of a package file, which is opened
// from the package file again.

#include <cstddef>
#include <string>
#include <vector>

struct RecentEntry {
    // A pair: its two files; empty for a package file's mesh.
    std::string dataPath;
    std::string animPath;
    // A package file's mesh: the package file and the mesh's name; empty for a pair.
    std::string packagePath;
    std::string meshName;

    bool isPackageMesh() const { return !packagePath.empty(); }
    // Exactly one kind, whole: both paths of a pair and nothing else, or a
    // package file and a mesh name and nothing else.
    bool isWhole() const;
    // The same model: a pair of the same data file, or the same package
    // file's mesh of the same name in any letter case, as the engine names meshes.
    bool sameModel(const RecentEntry& other) const;
};

// Entries for a model just opened or saved: a relative path is made absolute
// from the current folder, so that the entry opens the same files whatever
// folder the editor is started in next; an absolute one is kept as given.
RecentEntry recordedPair(const std::string& dataPath, const std::string& animPath);
RecentEntry recordedPackageMesh(const std::string& packagePath, const std::string& meshName);

class RecentFiles {
public:
    static constexpr std::size_t kMaxEntries = 8;

    // As read back from the settings: entries that are not whole, repeats of
    // a model and entries past the limit are left out.
    explicit RecentFiles(const std::vector<RecentEntry>& entries = {});

    // The entry goes first; an older entry of the same model goes.
    void add(const RecentEntry& entry);
    void remove(std::size_t index);
    const std::vector<RecentEntry>& entries() const { return entries_; }

private:
    std::vector<RecentEntry> entries_;
};

// The menu item's text: "&1 " and the data file's path, or the package
// file's path, ": " and the mesh's name; "&" in them doubled so that it
// shows as itself.
std::string recentMenuLabel(std::size_t index, const RecentEntry& entry);
