/*
 * Resolves one path into pairs in three ways, tried in order: a path that is no directory is taken
 * as a model file, a folder is looked through for script imports, and only when there are none are
 * the files below it matched by name. An import or a half that cannot be resolved is added to
 * problems, and the search goes on with the next one.
 */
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

// Both suffixes are five characters long, which lets the code below cut either one off with
// kDataSuffix.size().
constexpr std::string_view kDataSuffix = "_d.3d";
constexpr std::string_view kAnimSuffix = "_a.3d";

// A path that does not exist gives false instead of throwing, so findCheckTargets treats it as a
// model file.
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

// The other half's name for a path ending in either suffix, for a message.
std::string partnerName(const std::string& path)
{
    const bool anim = endsWithNoCase(path, kAnimSuffix);
    return path.substr(0, path.size() - kDataSuffix.size()) + std::string(anim ? kDataSuffix : kAnimSuffix);
}

// Two pairs are the same when their data paths match byte for byte; the first stays, even if a
// later import names another animation file.
void addPair(CheckTargets& targets, PairPaths pair)
{
    const auto same = [&](const PairPaths& other) { return other.dataPath == pair.dataPath; };
    if (std::none_of(targets.pairs.begin(), targets.pairs.end(), same))
        targets.pairs.push_back(std::move(pair));
}

// The pair of every MESH IMPORT of a package folder's scripts; false when
// they import no mesh.
bool findImportedPairs(const fs::path& folder, const std::vector<ScriptText>& scripts, CheckTargets& targets)
{
    bool imports = false;
    for (const ScriptText& script : scripts)
        for (const ScriptDirective& directive : listScriptDirectives(script.text)) {
            if (!directive.is("MESH", "IMPORT"))
                continue;
            // Set before the names are looked at: a folder whose imports all fail still counts as
            // a package and is not searched by file name as well.
            imports = true;
            const std::optional<std::string> dataFile = directive.value("DATAFILE");
            const std::optional<std::string> animFile = directive.value("ANIVFILE");
            const std::string where = script.path + " line " + std::to_string(directive.line);
            if (!dataFile) {
                targets.problems.push_back("The MESH IMPORT at " + where + " names no DATAFILE");
                continue;
            }
            const std::optional<std::string> data = findPathNoCase(folder.u8string(), *dataFile);
            if (!data) {
                // A script may write "Models\x_d.3d"; the message shows it with forward slashes,
                // under the folder.
                std::string named = *dataFile;
                std::replace(named.begin(), named.end(), '\\', '/');
                targets.problems.push_back(std::string(fileErrorText(ErrOpenFailed)) + ": " +
                                           (folder / fs::u8path(named)).u8string() +
                                           " (DATAFILE of the MESH IMPORT at " + where + ")");
                continue;
            }
            // The partner derived from the data file's path stands unless ANIVFILE names a file
            // that is found.
            PairPaths pair = derivePairPaths(*data);
            if (animFile)
                if (const std::optional<std::string> anim = findPathNoCase(folder.u8string(), *animFile))
                    pair.animPath = *anim;
            addPair(targets, std::move(pair));
        }
    return imports;
}

// Every data file under folder with its partner; a file of one half alone
// is a problem.
void findPairsBelow(const fs::path& folder, CheckTargets& targets)
{
    // Grouped by folder, so halves in different folders never make a pair.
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
        // A directory is listed in no fixed order; sorting keeps the result from depending on it.
        std::sort(files.begin(), files.end());
        std::map<std::string, PairPaths> pairs; // by lower-case stem
        for (const fs::path& file : files) {
            const std::string name = file.filename().u8string();
            // "Tank_d.3d" and "tank_A.3D" both give the stem "tank" and fill the two halves of one
            // entry, which the first of them creates.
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
        if (!isDirectory(at)) {
            targets.pairs.push_back(derivePairPaths(path));
            return targets;
        }
        // A package folder is one whose Classes/*.uc import meshes.
        if (!findImportedPairs(at, readClassScripts(path), targets))
            findPairsBelow(at, targets);
    } catch (const std::exception&) {
        // A name that does not convert (another code page, on Windows).
        targets.problems.push_back(std::string(fileErrorText(ErrReadFailed)) + ": " + path);
    }
    // Pairs found before an exception are still returned.
    return targets;
}
