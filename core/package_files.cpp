#include "package_files.h"

#include "file_io.h"
#include "no_case.h"
#include "path_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Scripts are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxScriptBytes = 8u << 20;

const char* const kSkinFolders[] = {"Models", "Textures", "Skins"};
const char* const kSkinTypes[] = {".pcx", ".bmp", ".tga", ".png"};

// The entry of folder named name in any case, spelled as the folder spells
// it (a case-blind file system would open the name as asked, but the paths
// shown must be the same everywhere); the exact spelling first.
std::optional<fs::path> childNoCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    std::optional<fs::path> match;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().u8string();
        if (entry == name)
            return folder / it->path().filename();
        if (!match && equalsNoCase(entry, name))
            match = folder / it->path().filename();
    }
    return match;
}

bool isFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A folder without the trailing separator that lexical tidying leaves; "."
// for the current one.
fs::path tidyFolder(const fs::path& folder)
{
    fs::path tidy = folder.lexically_normal();
    if (!tidy.has_filename() && tidy.has_relative_path())
        tidy = tidy.parent_path();
    return tidy.empty() ? fs::path(".") : tidy;
}

std::optional<std::string> readText(const fs::path& path)
{
    std::FILE* file = openRegularFile(path.u8string(), "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while (text.size() <= kMaxScriptBytes && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0 || text.size() > kMaxScriptBytes;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    // Some editors save scripts as UTF-16 with a byte order mark; the
    // directives are ASCII, so the low bytes are all that matter.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF && static_cast<unsigned char>(text[1]) == 0xFE) {
        std::string narrow;
        for (std::size_t i = 2; i + 1 < text.size(); i += 2)
            narrow += text[i + 1] == 0 ? text[i] : '?';
        return narrow;
    }
    return text;
}

// Classes/*.uc under folder, in name order so the first match is always the same.
std::vector<ScriptText> readScripts(const fs::path& folder)
{
    std::vector<ScriptText> scripts;
    const std::optional<fs::path> classes = childNoCase(folder, "Classes");
    std::error_code ec;
    if (!classes || !fs::is_directory(*classes, ec))
        return scripts;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(*classes, ec), end; !ec && it != end; it.increment(ec))
        if (endsWithNoCase(it->path().filename().u8string(), ".uc") && isFile(it->path()))
            paths.push_back(*classes / it->path().filename());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths)
        if (std::optional<std::string> text = readText(path))
            scripts.push_back({path.u8string(), std::move(*text)});
    return scripts;
}

// Where the script says, else the same name, or the same title as another
// image type (skins get converted), in the usual skin folders or beside the model.
std::string findSkin(const fs::path& package, const fs::path& modelFolder, const std::string& importFile)
{
    if (importFile.empty())
        return "";
    if (const std::optional<std::string> path = findPathNoCase(package.u8string(), importFile))
        if (isFile(fs::u8path(*path)))
            return *path;

    const std::string name(fileNameOf(importFile));
    std::vector<std::string> names{name};
    for (const char* type : kSkinTypes)
        names.push_back(name.substr(0, name.rfind('.')) + type);
    std::vector<fs::path> folders;
    for (const char* folder : kSkinFolders)
        if (const std::optional<fs::path> found = childNoCase(package, folder))
            folders.push_back(*found);
    folders.push_back(modelFolder);
    for (const fs::path& folder : folders)
        for (const std::string& candidate : names)
            if (const std::optional<fs::path> found = childNoCase(folder, candidate))
                if (isFile(*found))
                    return found->u8string();
    return "";
}

PackageInfo lookUpPackage(const std::string& dataPath, const std::string& animPath)
{
    const fs::path modelFolder = fs::u8path(dataPath).parent_path();
    const std::string dataName(fileNameOf(dataPath));
    const std::string animName(fileNameOf(animPath));
    for (const fs::path& folder : {tidyFolder(modelFolder / ".."), tidyFolder(modelFolder)}) {
        PackageInfo info = readPackageScripts(readScripts(folder), dataName, animName);
        if (!info.found())
            continue;
        info.packageFolder = folder.u8string();
        for (MaterialSkin& skin : info.skins)
            skin.path = findSkin(folder, modelFolder, skin.importFile);
        return info;
    }
    return {};
}

} // namespace

std::optional<std::string> findPathNoCase(const std::string& folder, const std::string& relative)
{
    fs::path at = fs::u8path(folder);
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            at /= "..";
            continue;
        }
        const std::optional<fs::path> child = childNoCase(at, part);
        if (!child)
            return std::nullopt;
        at = *child;
    }
    return at.u8string();
}

PackageInfo findPackageInfo(const std::string& dataPath, const std::string& animPath)
{
    // A name that does not convert (a script in another code page, on
    // Windows) makes the path library throw; the pair still opens.
    try {
        return lookUpPackage(dataPath, animPath);
    } catch (const std::exception&) {
        return {};
    }
}
