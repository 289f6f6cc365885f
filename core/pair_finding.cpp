#include "pair_finding.h"

#include "folder_names.h"
#include "no_case.h"
#include "package_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct NameParts {
    std::string folder;    // with its separator; empty for a bare name
    std::string title;     // the name without its last extension
    std::string extension; // ".3d" as written, or whatever else there is
};

NameParts splitName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {path.substr(0, nameStart), name, ""};
    return {path.substr(0, nameStart), name.substr(0, dot), name.substr(dot)};
}

// The partner's name by the suffix: "_a" <-> "_d" in the case written; the
// extension as the picked file has it (the lookup is blind to its case).
std::string partnerName(const NameParts& parts, char suffix)
{
    const bool upper = parts.title.back() >= 'A' && parts.title.back() <= 'Z';
    const char letter = static_cast<char>(upper ? suffix - 'a' + 'A' : suffix);
    return parts.title.substr(0, parts.title.size() - 1) + letter + parts.extension;
}

bool isRegularFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The file named name beside the picked one, in any case.
std::optional<std::string> besideInAnyCase(const NameParts& parts, const std::string& name)
{
    FolderNames names;
    try {
        const fs::path folder = fs::u8path(parts.folder);
        const std::optional<fs::path> found = names.child(folder, name);
        if (found && isRegularFile(*found))
            return parts.folder + found->filename().u8string();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

PairPaths derivePairPaths(const std::string& pickedPath)
{
    const NameParts parts = splitName(pickedPath);
    const bool pickedAnim = endsWithNoCase(parts.title, "_a");
    const bool pickedData = endsWithNoCase(parts.title, "_d");
    std::string guess;
    if (pickedAnim || pickedData) {
        const std::string name = partnerName(parts, pickedAnim ? 'd' : 'a');
        if (const std::optional<std::string> partner = besideInAnyCase(parts, name))
            return pickedAnim ? PairPaths{*partner, pickedPath} : PairPaths{pickedPath, *partner};
        guess = parts.folder + name;
    } else {
        guess = parts.folder + parts.title + "_a" + (parts.extension.empty() ? ".3d" : parts.extension);
    }
    if (const std::optional<PairPaths> scripted = findScriptPair(pickedPath))
        return *scripted;
    return pickedAnim ? PairPaths{guess, pickedPath} : PairPaths{pickedPath, guess};
}
