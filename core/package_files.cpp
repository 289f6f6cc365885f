#include "package_files.h"

#include "file_io.h"
#include "folder_names.h"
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
// What one lookup reads of scripts, and keeps of their directive lines,
// whatever the folders hold: enough for every real package many times over,
// and few enough that an Open stays quick.
constexpr std::size_t kMaxScriptBytesRead = 64u << 20;
constexpr std::size_t kMaxDirectiveBytesKept = 16u << 20;
// Package folders lie a few levels above their models.
constexpr int kMaxLevelsUp = 32;

const char* const kSkinFolders[] = {"Models", "Textures", "Skins"};
const char* const kSkinTypes[] = {".pcx", ".bmp", ".tga", ".png"};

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

// The folder and those above it, nearest first, spelled from the path given
// (a relative path stays relative) and ending at the root.
std::vector<fs::path> foldersUpFrom(const fs::path& folder)
{
    std::vector<fs::path> folders;
    std::error_code ec;
    fs::path at = tidyFolder(folder);
    fs::path absolute = fs::absolute(at, ec).lexically_normal();
    for (int level = 0; level < kMaxLevelsUp && !ec; ++level) {
        folders.push_back(at);
        const fs::path up = absolute.parent_path();
        if (up == absolute || !absolute.has_relative_path())
            break;
        absolute = up;
        at = tidyFolder(at / "..");
    }
    return folders;
}

struct ReadBudget {
    std::size_t read = 0;
    std::size_t kept = 0;
};

// How much of a script is kept: its directive lines, or for a tool that
// points at lines, its whole text.
enum class ScriptKeep { DirectiveLines, WholeText };

std::optional<std::string> readScriptFile(const fs::path& path, ReadBudget& budget, ScriptKeep keep)
{
    std::FILE* file = openRegularFile(path.u8string(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while (bytes.size() <= kMaxScriptBytes && budget.read + bytes.size() <= kMaxScriptBytesRead &&
           (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0 || bytes.size() > kMaxScriptBytes;
    std::fclose(file);
    budget.read += bytes.size();
    if (failed || budget.read > kMaxScriptBytesRead)
        return std::nullopt;
    std::string text = scriptCharacters(std::move(bytes));
    return keep == ScriptKeep::WholeText ? text : scriptDirectiveLines(text);
}

// The directive lines (or texts) of Classes/*.uc under folder, in name order
// so the first match is always the same.
std::vector<ScriptText> readScripts(const fs::path& folder, FolderNames& names, ReadBudget& budget,
                                    ScriptKeep keep = ScriptKeep::DirectiveLines)
{
    std::vector<ScriptText> scripts;
    const std::optional<fs::path> classes = names.child(folder, "Classes");
    std::error_code ec;
    if (!classes || !fs::is_directory(*classes, ec))
        return scripts;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(*classes, ec), end; !ec && it != end; it.increment(ec))
        if (endsWithNoCase(it->path().filename().u8string(), ".uc"))
            paths.push_back(*classes / it->path().filename());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        if (budget.read >= kMaxScriptBytesRead || budget.kept >= kMaxDirectiveBytesKept)
            break;
        if (std::optional<std::string> text = readScriptFile(path, budget, keep)) {
            if (text->empty())
                continue;
            budget.kept += text->size();
            if (budget.kept > kMaxDirectiveBytesKept)
                break;
            scripts.push_back({path.u8string(), std::move(*text)});
        }
    }
    return scripts;
}

// Whether relative, as a script in folder writes it, names the file at path.
bool namesFile(const fs::path& folder, const std::string& relative, const std::string& path, FolderNames& names)
{
    if (!equalsNoCase(fileNameOf(relative), fileNameOf(path)))
        return false;
    const std::optional<fs::path> resolved = names.find(folder, relative);
    return resolved && sameFile(resolved->u8string(), path);
}

// Where the script says, else the same name, or the same title as another
// image type (skins get converted), in the usual skin folders or beside the model.
std::string findSkin(const fs::path& package, const fs::path& modelFolder, const std::string& importFile,
                     FolderNames& names)
{
    if (importFile.empty())
        return "";
    if (const std::optional<fs::path> path = names.find(package, importFile))
        if (isFile(*path))
            return path->u8string();

    const std::string name(fileNameOf(importFile));
    std::vector<std::string> candidates{name};
    for (const char* type : kSkinTypes)
        candidates.push_back(name.substr(0, name.rfind('.')) + type);
    std::vector<fs::path> folders;
    for (const char* folder : kSkinFolders)
        if (const std::optional<fs::path> found = names.child(package, folder))
            folders.push_back(*found);
    folders.push_back(modelFolder);
    for (const fs::path& folder : folders)
        for (const std::string& candidate : candidates)
            if (const std::optional<fs::path> found = names.child(folder, candidate))
                if (isFile(*found))
                    return found->u8string();
    return "";
}

std::vector<PackageInfo> lookUpMeshes(const std::string& dataPath, const std::string& animPath)
{
    const fs::path modelFolder = fs::u8path(dataPath).parent_path();
    FolderNames names;
    ReadBudget budget;
    for (const fs::path& folder : foldersUpFrom(modelFolder)) {
        const std::vector<ScriptText> scripts = readScripts(folder, names, budget);
        if (scripts.empty())
            continue;
        std::vector<PackageInfo> meshes =
            readPackageMeshes(scripts, [&](const std::string& data, const std::string& anim) {
                if (!namesFile(folder, data, dataPath, names))
                    return ImportFit::None;
                if (anim.empty())
                    return ImportFit::DataFile;
                return namesFile(folder, anim, animPath, names) ? ImportFit::BothFiles : ImportFit::None;
            });
        if (meshes.empty())
            continue;
        for (PackageInfo& info : meshes) {
            info.packageFolder = folder.u8string();
            for (MaterialSkin& skin : info.skins)
                skin.path = findSkin(folder, modelFolder, skin.importFile, names);
        }
        return meshes;
    }
    return {};
}

std::optional<PairPaths> lookUpScriptPair(const std::string& pickedPath)
{
    FolderNames names;
    ReadBudget budget;
    for (const fs::path& folder : foldersUpFrom(fs::u8path(pickedPath).parent_path())) {
        for (const ImportedFiles& files : meshImportFiles(readScripts(folder, names, budget))) {
            const bool pickedData = namesFile(folder, files.dataFile, pickedPath, names);
            if (!pickedData && !namesFile(folder, files.animFile, pickedPath, names))
                continue;
            const std::optional<fs::path> partner = names.find(folder, pickedData ? files.animFile : files.dataFile);
            if (!partner || !isFile(*partner))
                continue;
            if (pickedData)
                return PairPaths{pickedPath, partner->u8string()};
            return PairPaths{partner->u8string(), pickedPath};
        }
    }
    return std::nullopt;
}

// A name that does not convert (a script in another code page, on Windows)
// makes the path library throw; the pair still opens.
template <class Lookup>
auto withoutThrowing(Lookup lookup) -> decltype(lookup())
{
    try {
        return lookup();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::optional<std::string> findPathNoCase(const std::string& folder, const std::string& relative)
{
    FolderNames names;
    const std::optional<fs::path> found = names.find(fs::u8path(folder), relative);
    if (!found)
        return std::nullopt;
    return found->u8string();
}

std::vector<PackageInfo> findPackageMeshes(const std::string& dataPath, const std::string& animPath)
{
    return withoutThrowing([&] { return lookUpMeshes(dataPath, animPath); });
}

std::optional<PairPaths> findScriptPair(const std::string& pickedPath)
{
    return withoutThrowing([&] { return lookUpScriptPair(pickedPath); });
}

std::vector<ScriptText> readClassScripts(const std::string& packageFolder)
{
    return withoutThrowing([&] {
        FolderNames names;
        ReadBudget budget;
        return readScripts(fs::u8path(packageFolder), names, budget, ScriptKeep::WholeText);
    });
}
