#pragma once
// Finding a file by a name written in any letter case, as Windows names are
// matched: the game's scripts and modders' folders spell one name many ways.
// Each folder is listed once per FolderNames, so looking up hundreds of skins
// in a folder of thousands of files costs one listing.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class FolderNames {
public:
    // The entry of folder named name in any case, spelled as the folder
    // spells it (a case-blind file system would open the name as asked, but
    // the paths shown must be the same everywhere); the exact spelling first.
    std::optional<std::filesystem::path> child(const std::filesystem::path& folder, const std::string& name);

    // relative (separated by '/' or '\', any case, "." and ".." as written)
    // under folder; nothing when a part is missing.
    std::optional<std::filesystem::path> find(const std::filesystem::path& folder, const std::string& relative);

private:
    struct Listing {
        // Lower-case name -> the names so spelled, in listing order.
        std::unordered_map<std::string, std::vector<std::string>> byLowerName;
    };
    const Listing& listing(const std::filesystem::path& folder);

    std::unordered_map<std::string, Listing> listings_;
};

std::string lowerAsciiText(std::string text);
