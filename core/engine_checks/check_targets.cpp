#include "check_targets.h"

#include "file_error.h"
#include "no_case.h"
#include "package_files.h"
#include "package_script.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDataSuffix = "_d.3d";
constexpr std::string_view kAnimSuffix = "_a.3d";

bool isDirectory(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = lowerAscii(c);
    return text;
}

// The entry of folder named name in any case; the exact spelling first.
std::optional<fs::path> entryNoCase(const fs::path& folder, const std::string& name)
{
    if (const std::optional<std::string> found = findPathNoCase(folder.u8string(), name))
        return fs::u8path(*found);
    return std::nullopt;
}

// The other half's name for a path ending in either suffix, for a message.
std::string partnerName(const std::string& path)
{
    const bool anim = endsWithNoCase(path, kAnimSuffix);
    return path.substr(0, path.size() - kDataSuffix.size()) + std::string(anim ? kDataSuffix : kAnimSuffix);
}

void addPair(CheckTargets& targets, PairPaths pair)
{
    const auto same = [&](const PairPaths& other) { return other.dataPath == pair.dataPath; };
    if (std::none_of(targets.pairs.begin(), targets.pairs.end(), same))
        targets.pairs.push_back(std::move(pair));
}

bool isPackageFolder(const fs::path& folder)
{
    const std::optional<fs::path> classes = entryNoCase(folder, "Classes");
    return classes && isDirectory(*classes) && !readClassScripts(folder.u8string()).empty();
}

// Every MESH IMPORT of the package's scripts that names its files.
void findImportedPairs(const fs::path& folder, CheckTargets& targets)
{
    for (const ScriptText& script : readClassScripts(folder.u8string()))
        for (const ScriptDirective& directive : listScriptDirectives(script.text)) {
            if (!directive.is("MESH", "IMPORT"))
                continue;
            const std::optional<std::string> dataFile = directive.value("DATAFILE");
            const std::optional<std::string> animFile = directive.value("ANIVFILE");
            const std::string where = script.path + " line " + std::to_string(directive.line);
            const std::optional<std::string> data =
                dataFile ? findPathNoCase(folder.u8string(), *dataFile) : std::nullopt;
            if (!data) {
                std::string named = dataFile.value_or("");
                std::replace(named.begin(), named.end(), '\\', '/');
                targets.problems.push_back(std::string(fileErrorText(ErrOpenFailed)) + ": " +
                                           (folder / fs::u8path(named)).u8string() +
                                           " (DATAFILE of the MESH IMPORT at " + where + ")");
                continue;
            }
            PairPaths pair = derivePairPaths(*data);
            if (animFile)
                if (const std::optional<std::string> anim = findPathNoCase(folder.u8string(), *animFile))
                    pair.animPath = *anim;
            addPair(targets, std::move(pair));
        }
}

// Every data file under folder with its partner; a file of one half alone
// is a problem.
void findPairsBelow(const fs::path& folder, CheckTargets& targets)
{
    std::map<std::string, std::vector<fs::path>> byFolder;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().u8string();
        if (endsWithNoCase(name, kDataSuffix) || endsWithNoCase(name, kAnimSuffix))
            byFolder[it->path().parent_path().u8string()].push_back(it->path());
    }
    for (auto& [where, files] : byFolder) {
        std::sort(files.begin(), files.end());
        std::map<std::string, PairPaths> pairs; // by lower-case stem
        for (const fs::path& file : files) {
            const std::string name = file.filename().u8string();
            PairPaths& pair = pairs[lowered(name.substr(0, name.size() - kDataSuffix.size()))];
            (endsWithNoCase(name, kDataSuffix) ? pair.dataPath : pair.animPath) = file.u8string();
        }
        for (auto& [stem, pair] : pairs) {
            if (pair.dataPath.empty() || pair.animPath.empty()) {
                const std::string& half = pair.dataPath.empty() ? pair.animPath : pair.dataPath;
                targets.problems.push_back(std::string(fileErrorText(ErrOpenFailed)) + ": " + partnerName(half) +
                                           " (the partner of " + half + ")");
                continue;
            }
            addPair(targets, std::move(pair));
        }
    }
}

} // namespace

CheckTargets findCheckTargets(const std::string& path)
{
    CheckTargets targets;
    const fs::path at = fs::u8path(path);
    try {
        if (!isDirectory(at))
            targets.pairs.push_back(derivePairPaths(path));
        else if (isPackageFolder(at))
            findImportedPairs(at, targets);
        else
            findPairsBelow(at, targets);
    } catch (const std::exception&) {
        // A name that does not convert (another code page, on Windows).
        targets.problems.push_back(std::string(fileErrorText(ErrReadFailed)) + ": " + path);
    }
    return targets;
}
