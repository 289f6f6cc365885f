/*
 * Resolves names in any letter case against folder listings kept for the object's lifetime. find
 * walks a relative path part by part, child matches one part, and listing reads the folder on
 * first use. Later changes on disk to a listed folder are not seen.
 */
#include "folder_names.h"

#include "no_case.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// A folder of more entries than this is no package folder a modder keeps;
// listing it on would cost more time and memory than an Open may take.
constexpr std::size_t kMaxListedEntries = 200000;

} // namespace

std::string lowerAsciiText(std::string text)
{
    for (char& c : text)
        c = lowerAscii(c);
    return text;
}

const FolderNames::Listing& FolderNames::listing(const fs::path& folder)
{
    // An empty path means the current folder and is listed as "."; child still joins to the empty
    // path, so results gain no "./".
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    const std::string key = at.u8string();
    const auto known = listings_.find(key);
    if (known != listings_.end())
        return known->second;
    // The entry is made before reading, so a folder that cannot be listed is remembered as empty
    // and not tried again. References to it stay valid as the map grows.
    Listing& listed = listings_[key];
    std::error_code ec;
    std::size_t entries = 0;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end && entries < kMaxListedEntries;
         it.increment(ec), ++entries) {
        std::string name = it->path().filename().u8string();
        listed.byLowerName[lowerAsciiText(name)].push_back(std::move(name));
    }
    return listed;
}

std::optional<fs::path> FolderNames::child(const fs::path& folder, const std::string& name)
{
    const Listing& listed = listing(folder);
    const auto spellings = listed.byLowerName.find(lowerAsciiText(name));
    if (spellings == listed.byLowerName.end())
        return std::nullopt;
    // With "Skin.pcx" and "SKIN.PCX" both present, asking for "SKIN.PCX" gets that one, while
    // "skin.pcx" gets whichever was listed first.
    for (const std::string& spelled : spellings->second)
        if (spelled == name)
            return folder / fs::u8path(spelled);
    return folder / fs::u8path(spellings->second.front());
}

std::optional<fs::path> FolderNames::find(const fs::path& folder, const std::string& relative)
{
    fs::path at = folder;
    std::size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. "a//b" gives "a", an empty part
    // that is skipped, and "b".
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Appended without a lookup, as a listing does not contain "..".
            at /= "..";
            continue;
        }
        const std::optional<fs::path> next = child(at, part);
        if (!next)
            return std::nullopt;
        at = *next;
    }
    return at;
}
